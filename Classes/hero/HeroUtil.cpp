/*
 * Answers questions about heroes by joining three sources: the data tables, the language file and
 * the player's own records. Texts are looked up by a key made from the code, with the table's text
 * as the fallback. Camp questions go to the buildings on the current map. The arena line-up and
 * the fighting power are the parts that write to the player's data.
 */
#include "hero/HeroUtil.h"

#include <algorithm>

#include "data/rules/Const.h"
#include "data/rules/HeroGrowth.h"
#include "data/rules/HeroPower.h"
#include "data/tables/Infos.h"
#include "net/Database.h"
#include "pub/Util.h"
#include "ui/ResourceUsingForm.h"
#include "ui/Ui.h"
#include "units/Surroundings.h"
#include "units/buildings/HeroCamp.h"
#include "units/buildings/Juyitang.h"

namespace {

// Skill 12 is drawn with the picture of skill 7.
constexpr int kSkillWithoutPicture = 12;
constexpr int kItsStandIn = 7;

HeroRecords& ownedHeroes() {
    return Database::getInstance()->heroDtoDatas;
}

}  // namespace

Sprite* HeroUtil::getFragHeadBg(int quality) {
    // The number is padded to two digits: quality 3 gives "com_frag_head_bg_03.png". The head
    // frames below use it unpadded.
    return Sprite::create(fmt::format("com_frag_head_bg_{:02}.png", quality));
}

Sprite* HeroUtil::getHeroHeadBg(int quality) {
    return Sprite::create(fmt::format("com_heroHead_bg{}.png", quality));
}

Sprite* HeroUtil::getHeroBack(int quality, bool grey) {
    return ui::picture(fmt::format("heroManager-selected-bg-light{}.png", quality), grey);
}

Sprite* HeroUtil::getItemSelectedSprite() {
    return Sprite::create("heroManager-selected-bg-selected.png");
}

Sprite* HeroUtil::getHeroCareer(int career, bool grey) {
    // Careers count from 0 and pictures from 1, so career 0 takes "frag_type_01.png".
    return ui::picture(fmt::format("frag_type_{:02}.png", career + 1), grey);
}

Sprite* HeroUtil::getHeroLogo(int code, bool grey) {
    return ui::picture(fmt::format("logo-normal-{}.png", baseRow(code).imageCode), grey);
}

Sprite* HeroUtil::getHeroStar(bool small, bool grey) {
    return small ? ui::picture("hero-star-small.png", grey) : Sprite::create("hero-start-big.png");
}

Sprite* HeroUtil::getSmallSkillLogo() {
    return Sprite::create("skill-logo.png");
}

Sprite* HeroUtil::getTalentLogo(int talentType) {
    return Sprite::create(fmt::format("talent-{}.png", talentType));
}

Sprite* HeroUtil::getSkillLogo(int skill) {
    return Sprite::create(fmt::format("skill-model-{}.png", skill == kSkillWithoutPicture ? kItsStandIn : skill));
}

heroModelData HeroUtil::baseRow(int code) {
    // The row is a copy, so putting translated texts into it leaves the shared table alone.
    heroModelData row = infos().heroInfo->getHeroModelData(code, 1, 1);
    row.name = Conf::language().getProp(fmt::format("code.{}", code), row.name);
    row.memo = Conf::language().getProp(fmt::format("memo.{}", code), row.memo);
    return row;
}

std::string HeroUtil::skillName(const skillModelData& skill) {
    return Conf::language().getProp(fmt::format("skill.{}.name", skill.code), skill.name);
}

std::string HeroUtil::skillDescription(const skillModelData& skill) {
    return Conf::language().getProp(fmt::format("skill.{}.{}", skill.code, skill.level), skill.description);
}

std::string HeroUtil::talentName(int type, int level) {
    // The key has no level, so a translated name serves all levels of a talent; the level matters
    // only for the table's own name.
    return Conf::language().getProp(fmt::format("talent.{}.name", type),
                                    infos().talentInfo->getTalentModelData(type, level).name);
}

std::string HeroUtil::talentMemo(int type) {
    return Conf::language().getProp(fmt::format("talent.{}.memo", type),
                                    infos().talentInfo->getTalentModelData(type, 1).memo);
}

std::string HeroUtil::destinyName(const DestinyData& destiny) {
    return Conf::language().getProp(fmt::format("destiny.{}.name", destiny.number), destiny.name);
}

heroModelData HeroUtil::fightingRow(const _HeroDtoData& hero) {
    // Unlike baseRow, this keeps the table's own name and memo, so it is meant for figures and not
    // for display texts.
    heroModelData row = infos().heroInfo->getHeroModelData(hero.code, hero.level, hero.star);
    Util::setHeroModelData(row, hero.talentType, hero.talentLevel);
    return row;
}

int HeroUtil::getPowerValue(const _HeroDtoData& hero) {
    return heroPower(hero);
}

bool HeroUtil::isHalfExp(int heroLevel, int chapterId) {
    return HeroGrowth::isHalfExp(heroLevel, chapterId);
}

Juyitang* HeroUtil::getJuyitang() {
    return dynamic_cast<Juyitang*>(troopsLayer().getFirstBuilding(Code::Juyitang));
}

HeroCamp* HeroUtil::getHeroCamp(int index) {
    const auto camps = troopsLayer().getBuildingsByCode(Code::HeroCamp);
    // Both ends are checked, so callers may step past them: with two camps, -1 and 2 give null.
    return index >= 0 && index < std::ssize(camps) ? dynamic_cast<HeroCamp*>(camps[index]) : nullptr;
}

bool HeroUtil::isHeroOnCamp(int campIndex) {
    HeroCamp* camp = getHeroCamp(campIndex);
    return camp && camp->getHeroDtoData();
}

bool HeroUtil::isRecruitHeros() {
    return !ownedHeroes().empty();
}

bool HeroUtil::isHeroFighting(const _HeroDtoData& hero) {
    // A camp id alone is not enough: a camp with that uid must also stand on the map now loaded.
    return hero.campId != 0 && std::ranges::any_of(troopsLayer().getBuildingsByCode(Code::HeroCamp),
                                                   [&](const Building* camp) { return camp->getUid() == hero.campId; });
}

_HeroDtoData* HeroUtil::getHeroDto(int code) {
    const auto found = std::ranges::find(ownedHeroes(), code, &_HeroDtoData::code);
    return found == ownedHeroes().end() ? nullptr : &*found;
}

void HeroUtil::setCompetitionHeroData() {
    Database* database = Database::getInstance();
    // This copies the owned heroes, so the erasing and sorting below do not touch the player's
    // list.
    HeroRecords& lineUp = database->competitionHeros = ownedHeroes();
    // Position 0 or less means that the hero is not in the line-up.
    std::erase_if(lineUp, [](const _HeroDtoData& hero) { return hero.linePosition <= 0; });
    std::ranges::sort(lineUp, {}, &_HeroDtoData::linePosition);
    // Places 2, 5 and 6 become 1, 2 and 3. The new number goes into the owned record too, so that
    // both lists agree; findHero has a match because each uid was copied from that list.
    for (int position = 1; auto& hero : lineUp) {
        database->findHero(hero.uid)->linePosition = hero.linePosition = position++;
    }
}

void HeroUtil::addFightingPower(int change) {
    // The total is kept by adding differences, so a change reported twice would count twice.
    playerDto().m_fightingPower += change;
    ResourceUsingForm::getInstance()->refreshMainUI();
}

void HeroUtil::notePowerChange(const _HeroDtoData& before, const _HeroDtoData& after) {
    // Growth from 1200 to 1350 adds 150. The camp and city are read from the later record, and a
    // hero with a nonzero cityId changes nothing here.
    if (isHeroFighting(after) && after.cityId == 0) addFightingPower(getPowerValue(after) - getPowerValue(before));
}
