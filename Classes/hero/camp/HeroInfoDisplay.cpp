/*
 * Draws the camp building with either its hero, the hero's skill and four combat values, or a hint
 * for an empty camp. updateUI throws away the old content and builds it anew, so the owner calls
 * it after each change of the camp's hero.
 */
#include "hero/camp/HeroInfoDisplay.h"

#include <algorithm>

#include "data/rules/Const.h"
#include "data/rules/StringUtil.h"
#include "data/tables/Infos.h"
#include "hero/HeroPanel.h"
#include "hero/HeroUtil.h"
#include "hero/HeroWidgets.h"
#include "net/Database.h"
#include "units/AIUtil.h"

bool HeroInfoDisplay::isAvaliableHero() {
    // A campId of 0 means the hero stands in no camp. An empty hero list gives false, which
    // selects the second hint in addHint.
    return std::ranges::count(Database::getInstance()->heroDtoDatas, uint64_t{0}, &_HeroDtoData::campId) > 0;
}

bool HeroInfoDisplay::init(const _HeroDtoData* hero) {
    setContentSize({960, 310});
    updateUI(hero);
    return true;
}

void HeroInfoDisplay::updateUI(const _HeroDtoData* hero) {
    // Clearing first makes repeated calls possible; no member points to a child that would be left
    // dangling.
    removeAllChildren();
    place(AIUtil::buildingImage(Code::HeroCamp, 1, 200, 200, false), {.at = {280, 170}})->setOpacity(211);
    hero ? addHero(*hero) : addHint();
}

void HeroInfoDisplay::addHint() {
    place(Sprite::create("gantanhao.png"), {.at = {380, 240}});
    place(ui::label(tr(isAvaliableHero() ? "hero.shangzhentishi.png" : "hero.zhaomutishi.png"),
                    {.size = 26, .color = {244, 233, 121}, .maxWidth = 450}),
          {.at = {420, 170}, .anchor = Anchor::Left});
}

void HeroInfoDisplay::addHero(const _HeroDtoData& hero) {
    const heroModelData row = HeroUtil::fightingRow(hero);
    place(heroUi::figure(hero.code, 1.4f), {.at = {280, 140}});
    place(heroUi::stars(hero.star, false), {.at = {150, 270}});
    // The mark hides itself by a delay instead of a timer: with 30 seconds left it vanishes after
    // 30. A healing end in the past gives a negative number and no mark.
    if (const int secondsLeft = hero.healEndTime - StringUtil::getSecondsServerCurrentTime(); secondsLeft >= 0) {
        place(Sprite::create("liaoyangzhong.png"), {.at = {380, 260}})
            ->runAction(act::sequence(act::delay(secondsLeft), act::hide()));
    }
    place(heroUi::nameAndLevel(hero, 22, heroUi::kInk), {.at = {280, 46}});
    const std::string skill =
        tr("hero.camp.skill", HeroUtil::skillName(infos().skillInfo->geSkill(row.skill, hero.skillLevel)),
           hero.skillLevel);
    place(ui::row({HeroUtil::getSmallSkillLogo(), ui::plain(skill, 21, heroUi::kValue)}), {.at = {280, 12}});
    place(heroUi::detailButton(hero, {130, 130}, HeroPanel::existing()), {.at = {280, 200}});

    // The four lines stand at heights 250, 186, 122 and 58.
    for (int y = 250; const heroUi::Stat& stat : heroUi::statsOf(row)) {
        place(heroUi::statLine(stat, 27), {.at = {540, y}});
        y -= 64;
    }
}
