/*
 * Shows one hero's skill, talent or destinies under a row of tabs, and rebuilds everything
 * whenever the hero or the page changes. A new talent takes two trips to the server: talentRefresh
 * pays and asks for a roll, talentRefreshSecceed offers it in a dialog, and on consent the
 * replacement is requested and ends in talentReplaceSecceed. Callbacks that must run even without
 * the page are unbound and carry copies, while those that touch the page are bound to it. The
 * hero's record is taken from the database where it is owned there.
 */
#include "hero/manager/HeroManagerSkill.h"

#include <algorithm>

#include "data/rules/StringUtil.h"
#include "data/tables/Infos.h"
#include "hero/HeroPanel.h"
#include "hero/HeroUtil.h"
#include "hero/HeroWidgets.h"
#include "hero/manager/HeroManager.h"
#include "net/DataInteraction.h"
#include "net/Database.h"
#include "ui/ResourceUsingForm.h"
#include "ui/ValidateBox.h"

namespace {

constexpr int kStunTalent = 3;  // the only one whose strength has decimals
constexpr Color kDormantDestiny{113, 110, 109};
constexpr Vec2 kButtonPlace{384, 38};

// Index 0 to 3 gives x 58, 172, 286 and 400; the last is the locked tab.
Vec2 tabPlace(int index) {
    return {58 + 114 * index, 234};
}

int rollPrice() {
    return infos().vrlConst->getConstValue("refreshTalentCost");
}

std::string describe(const DestinyData& destiny) {
    std::string bonuses;
    for (const auto& [key, percent] : {std::pair{"hero.destiny.life", destiny.hitpointAdd},
                                       {"hero.destiny.damage", destiny.damageAdd},
                                       {"hero.destiny.speed", destiny.speedAdd},
                                       {"hero.destiny.anger", destiny.angryX}}) {
        if (percent != 0) bonuses += tr(key, percent);
    }
    return tr("hero.manager.tianming.discripe", HeroUtil::destinyName(destiny), destiny.starNeed,
              heroUi::namesOf(destiny.codes), bonuses);
}

// Each partner the destiny names must be found by HeroUtil, and each owned hero with that code
// must qualify, so of two copies both have to. Without the lookup, a code that no owned hero bears
// would pass, since all_of is true when nothing matches.
bool isActive(const DestinyData& destiny, const _HeroDtoData& hero) {
    return std::ranges::all_of(destiny.codes, [&](int code) {
        return HeroUtil::getHeroDto(code) &&
               std::ranges::all_of(Database::getInstance()->heroDtoDatas, [&](const _HeroDtoData& partner) {
                   return partner.code != code || HeroManagerSkill::isTianMingAvaliabe(hero, partner, destiny.starNeed);
               });
    });
}

}  // namespace

// A campId of 0 rules a hero out. The lower star count decides: with 3 and 5 stars, a need of 4 is
// not met.
bool HeroManagerSkill::isTianMingAvaliabe(const _HeroDtoData& hero, const _HeroDtoData& partner, int starNeed) {
    return hero.campId != 0 && partner.campId != 0 && hero.cityId == partner.cityId &&
           std::min(hero.star, partner.star) >= starNeed;
}

std::string HeroManagerSkill::talentDescription(int type, int level) {
    constexpr std::string_view kBlank = "#value#";
    std::string memo = HeroUtil::talentMemo(type);
    const float strength = infos().talentInfo->getTalentModelData(type, level).param;
    if (const size_t at = memo.find(kBlank); at != std::string::npos) {
        memo.replace(
            at, kBlank.size(),
            type == kStunTalent ? StringUtil::float2string(strength) : std::to_string(static_cast<int>(strength)));
    }
    return memo;
}

bool HeroManagerSkill::init(const _HeroDtoData& hero) {
    setContentSize({460, 310});
    updateSkill(hero);
    return true;
}

// Prefers the database's record with this uid over the one passed in, and falls back to the latter
// for a hero that is not owned. The open page is kept.
void HeroManagerSkill::updateSkill(const _HeroDtoData& hero) {
    const _HeroDtoData* owned = Database::getInstance()->findHero(hero.uid);
    m_hero = owned ? *owned : hero;
    rebuild();
}

// A number that is no page of this node leads to the skill page, so m_page always holds one of the
// three.
void HeroManagerSkill::switchTo(int page) {
    m_page = page == TalentPage || page == DestinyPage ? page : SkillPage;
    rebuild();
}

// Removing the children takes the old board away too, so m_board must be set again before a page
// is filled; the page helpers place their parts on it.
void HeroManagerSkill::rebuild() {
    removeAllChildren();
    const skillModelData& skill = infos().skillInfo->geSkill(HeroUtil::baseRow(m_hero.code).skill, m_hero.skillLevel);
    addTab(SkillPage, "hero.manager.skill", HeroUtil::getSkillLogo(skill.model));
    addTab(TalentPage, "hero.manager.talent", HeroUtil::getTalentLogo(m_hero.talentType));
    addTab(DestinyPage, "hero.manager.tianming", Sprite::create("com_hero_tianming.png"));
    addLockedTab();
    // Pages count from 4, so the talent page, 5, gives index 1 and x 172. The negative z keeps the
    // frame behind the icon.
    place(HeroUtil::getItemSelectedSprite(), {.at = tabPlace(m_page - SkillPage), .z = -1, .scale = 0.8f});

    m_board = place(Sprite::create("heroManager-bg-info.png"), {.anchor = Anchor::BottomLeft});
    if (m_page == TalentPage) return addTalentPage();
    if (m_page == DestinyPage) return addDestinyPage();
    addTexts(HeroUtil::skillName(skill), m_hero.skillLevel, HeroUtil::skillDescription(skill));
    m_board->place(ui::textButton(tr("hero.skill.upgrade"), {this, &HeroManagerSkill::skillUpgradeCallback},
                                  {.size = {136, 60}, .mutex = HeroPanel::existing()}),
                   {.at = kButtonPlace});
}

void HeroManagerSkill::addTab(Page page, const char* captionKey, Node* icon) {
    // The button itself is silent and the click is played here, so a tap on the page already open
    // neither sounds nor rebuilds.
    const Callback choose(this, [this, page] {
        if (page == m_page) return;
        switchTo(page);
        ui::playClick();
    });
    const Vec2 at = tabPlace(page - SkillPage);
    place(ui::button(icon, choose, {.mutex = HeroPanel::existing(), .silent = true}), {.at = at});
    place(ui::plain(tr(captionKey), 18, heroUi::kInk), {.at = at + Vec2(0, 66)});
}

void HeroManagerSkill::addLockedTab() {
    auto* look =
        ui::holding(Sprite::create("heroManager-jineng-bg-back.png"), Sprite::create("heroManager-lock-small.png"));
    place(ui::button(look, {this, &HeroManagerSkill::notFreeCallback}), {.at = tabPlace(3)});
}

void HeroManagerSkill::addTexts(std::string_view name, int level, std::string_view description) {
    m_board->place(
        ui::row({ui::plain(name, 22, heroUi::kValue), ui::plain(tr("hero.level", level), 22, heroUi::kValue)}, 24),
        {.at = {230, 148}});
    m_board->place(ui::plain(description, 18, heroUi::kInk, {410, 56}), {.at = {230, 98}});
}

void HeroManagerSkill::addTalentPage() {
    addTexts(HeroUtil::talentName(m_hero.talentType, m_hero.talentLevel), m_hero.talentLevel,
             talentDescription(m_hero.talentType, m_hero.talentLevel));
    const ui::TextStyle style{.size = 17, .outline = {40, 90, 21}};
    auto* caption =
        ui::column({ui::label(tr("hero.talent.refresh"), style), ui::amount("com_gold.png", rollPrice(), style)}, -6);
    auto* look = ui::holding(CommponentGen::newButtonBackground(136, 68, ButtonColor::Green), caption, {0, 3});
    m_board->place(
        ui::button(look, {this, &HeroManagerSkill::talentRefresh}, {.mutex = HeroPanel::existing(), .once = true}),
        {.at = kButtonPlace});
}

void HeroManagerSkill::addDestinyPage() {
    const Size view(m_board->width() - 24, m_board->height() - 12);
    std::vector<Node*> lines;
    for (const DestinyData& destiny : infos().destinyInfo->getDestinyX(m_hero.code)) {
        lines.push_back(ui::plain(describe(destiny), 18, isActive(destiny, m_hero) ? heroUi::kInk : kDormantDestiny,
                                  {view.width, 0}));
    }
    if (lines.empty()) lines.push_back(ui::plain(tr("hero.destiny.none"), 18, kDormantDestiny, {view.width, 0}));
    auto* list = m_board->place(ScrollView::create(view, ScrollView::Direction::Vertical), {.at = {12, 6}});
    ui::fillList(list, {ui::column(lines, 4)});
}

void HeroManagerSkill::skillUpgradeCallback() {
    if (!HeroPanel::isGone()) HeroPanel::existing()->showSkillUpgrade();
}

void HeroManagerSkill::notFreeCallback() {
    ui::toast(tr("hero.not.free"));
}

void HeroManagerSkill::talentRefresh() {
    if (HeroPanel::isGone()) return;
    // Once paid for, the roll is sent whatever has become of this page.
    const Callback onRolled = Callback::taking<_HeroDtoData>(this, &HeroManagerSkill::talentRefreshSecceed);
    // The uid is taken at the tap, so the roll goes to the hero chosen then, even if the page
    // shows another by the time the payment is through.
    ResourceUsingForm::getInstance()->useResource(
        ResourceType::Yuanbao, rollPrice(), Callback::unbound([heroId = m_hero.uid, onRolled] {
            DataInteraction::getInstance()->refreshHeroTalent(heroId, onRolled);
        }));
}

void HeroManagerSkill::talentRefreshSecceed(const _HeroDtoData& rolled) {
    // The owned record is looked up afresh for the comparison in the dialog; if the hero or the
    // panel has gone, the roll is not offered.
    const _HeroDtoData* hero = Database::getInstance()->findHero(rolled.uid);
    if (!hero || HeroPanel::isGone()) return;
    const auto nameOf = [](const _HeroDtoData& bearer) {
        return HeroUtil::talentName(bearer.talentType, bearer.talentLevel);
    };
    const Callback show = Callback::taking<_HeroDtoData>(this, &HeroManagerSkill::talentReplaceSecceed);
    // The old record is copied because the database may hold the new one when the answer comes.
    // The power change is noted even without the page; a payload of another type yields null here
    // and skips only that note.
    const Callback onReplaced = Callback::unbound([before = *hero, show](const Payload& after) {
        if (const auto* record = std::any_cast<_HeroDtoData>(&after)) HeroUtil::notePowerChange(before, *record);
        show(nullptr, after);
    });
    // The server holds only the latest roll.
    closeDialog();
    m_dialog = ValidateBox::create(tr("hero.talent.replace.title"),
                                   tr("hero.talent.replace.text", nameOf(*hero), hero->talentLevel, nameOf(rolled),
                                      rolled.talentLevel, talentDescription(rolled.talentType, rolled.talentLevel)),
                                   Callback(), Callback::unbound([heroId = rolled.uid, onReplaced] {
                                       DataInteraction::getInstance()->replaceHeroTalent(heroId, onReplaced);
                                   }));
    Navigator::show(m_dialog, false);
}

// The player may have selected another hero while the answer was on its way. Then the manager is
// left alone, so that its selection doesn't jump back, and just the toast appears.
void HeroManagerSkill::talentReplaceSecceed(const _HeroDtoData& hero) {
    auto* manager = dynamic_cast<HeroManager*>(getParent());
    if (manager && hero.uid == m_hero.uid) manager->updateSelectedItem(hero);
    ui::toast(tr("hero.talent.refresh.secceed"), kWhite);
}

// Does nothing if no dialog was opened or it is no longer running, so it can be called before each
// new offer.
void HeroManagerSkill::closeDialog() {
    if (m_dialog && m_dialog->isRunning()) Navigator::close(m_dialog);
}
