/*
 * Draws the chosen hero and previews its skill with a bonus of experience that has not been spent.
 * updateUI takes a copy of the hero and rebuilds every child; updateBonus keeps the children and
 * moves the bar and the texts. The bar and the "+" label use the bonus capped at the top level,
 * while the level shown comes from preview(). A change to the hero's record appears here only
 * after another updateUI.
 */
#include "hero/skill/HeroUpgradeInfo.h"

#include <algorithm>

#include "data/tables/Infos.h"
#include "hero/HeroPanel.h"
#include "hero/HeroUtil.h"
#include "hero/HeroWidgets.h"
#include "pub/ScrollProcessBar.h"

namespace {

constexpr Vec2 kNamePlace{140, 138};
constexpr float kLevelLeft = 300;  // unless the name reaches further
constexpr float kLevelGap = 12;

int topLevel() {
    return infos().heroSkillUp->getMaxSkillLevel();
}

// skillExp counts from the start of the current level, so the experience of the levels below is
// added. If level 3 starts at 300 and the hero has 40 more, the total is 340.
int totalExp(const _HeroDtoData& hero) {
    return HeroGrowth::skillExpUpTo(hero.quality, hero.skillLevel) + hero.skillExp;
}

}  // namespace

bool HeroUpgradeInfo::init(Callback onUpgrade) {
    // Kept as a member because every updateUI builds a new upgrade button from it.
    m_onUpgrade = std::move(onUpgrade);
    setContentSize({900, 180});
    return true;
}

// The old icon, labels, bar and button go with removeAllChildren, so a pointer from
// getUpgradeButton or getMaterialFlyTo must be fetched again afterwards. The members are set first
// because the add methods read them.
void HeroUpgradeInfo::updateUI(const _HeroDtoData& hero, int bonus) {
    const heroModelData row = HeroUtil::baseRow(hero.code);
    m_hero = hero;
    m_skill = row.skill;
    m_bonus = bonus;
    removeAllChildren();
    addHero(row.career);
    addSkillBox();
    updateSkillInfo();
}

void HeroUpgradeInfo::addHero(int career) {
    place(heroUi::figure(m_hero.code, 1.1f), {.at = {140, 54}});
    place(ui::row({HeroUtil::getHeroCareer(career), heroUi::nameAndLevel(m_hero, 22, heroUi::kInk)}),
          {.at = {140, 16}});
    place(heroUi::detailButton(m_hero, {130, 130}, HeroPanel::existing()), {.at = {140, 105}});
}

void HeroUpgradeInfo::addSkillBox() {
    auto* box = place(Sprite::create("heroUpgradeSkill-info-wight.png"), {.at = {590, 88}});
    m_skillIcon = box->place(HeroUtil::getSkillLogo(m_skill), {.at = {72, 104}});

    // The steps begin at level 2, since level 1 needs no experience to reach.
    std::vector<int> ladder;
    for (int level = 2; level <= topLevel(); ++level) {
        ladder.push_back(infos().heroSkillUp->getLimitExp(m_hero.quality, level));
    }
    m_bar = box->place(ScrollProcessBar::create(0, std::move(ladder)), {.at = {144, 30}});
    m_bar->setRolling(0.15f);
    m_bar->setProcess(totalExp(m_hero) + usefulBonus());

    m_bonusLabel = box->place(ui::digits("", {.size = 23, .color = heroUi::kValue, .stroke = 0}),
                              {.at = {274, 30}, .anchor = Anchor::Left});
    m_skillName = box->place(ui::plain("", 22, heroUi::kValue), {.at = kNamePlace, .anchor = Anchor::Left});
    m_skillLevel =
        box->place(ui::plain("", 22, heroUi::kValue), {.at = {kLevelLeft, kNamePlace.y}, .anchor = Anchor::Left});
    m_skillText = box->place(ui::plain("", 18, heroUi::kInk, {440, 56}), {.at = {360, 92}});
    m_upgradeButton = box->place(ui::textButton(tr("hero.skill.start.upgrade"), m_onUpgrade,
                                                {.size = {130, 60}, .mutex = HeroPanel::existing()}),
                                 {.at = {526, 36}});
}

bool HeroUpgradeInfo::isAtTopLevel() const {
    return m_hero.skillLevel >= topLevel();
}

HeroGrowth::Progress HeroUpgradeInfo::preview() const {
    return HeroGrowth::afterMaterials(m_hero.quality, {m_hero.skillLevel, m_hero.skillExp}, m_bonus);
}

// Zero or less once the hero's experience has reached that level.
int HeroUpgradeInfo::getMaxBonusForLv(int level) const {
    return HeroGrowth::skillExpUpTo(m_hero.quality, level) - totalExp(m_hero);
}

int HeroUpgradeInfo::usefulBonus() const {
    // With 120 missing to the top, a bonus of 200 counts as 120 and one of 50 as 50; at the top it
    // counts as 0. The bonus must not be negative, or the clamp's bounds would cross.
    return std::clamp(getMaxBonusForLv(topLevel()), 0, m_bonus);
}

void HeroUpgradeInfo::updateBonus(int bonus) {
    // Taken before m_bonus changes, because the bar is moved by the difference. With 120 missing,
    // going from 100 to 150 adds 20; taking materials out gives a negative step.
    const int shown = usefulBonus();
    m_bonus = bonus;
    m_bar->addProcess(usefulBonus() - shown);
    updateSkillInfo();
}

void HeroUpgradeInfo::updateSkillInfo() {
    const int level = preview().level;
    const skillModelData& skill = infos().skillInfo->geSkill(m_skill, level);
    m_bonusLabel->setText(fmt::format("+{}", usefulBonus()));
    m_skillName->setText(HeroUtil::skillName(skill));
    m_skillLevel->setText(tr("hero.skill.level", level));
    // Read after the name is set, as its width decides. A name 100 wide leaves the level at 300;
    // one 170 wide pushes it to 140 + 170 + 12 = 322.
    m_skillLevel->setPositionX(std::max(kLevelLeft, kNamePlace.x + m_skillName->width() + kLevelGap));
    m_skillText->setText(HeroUtil::skillDescription(skill));
}

void HeroUpgradeInfo::playUpgrade() {
    // The animation is a child of the icon, so an updateUI would remove it; call this after the
    // update.
    m_skillIcon->place(Sprite::create(), {.at = m_skillIcon->centre(), .scale = 0.85f})
        ->runAction(act::sequence(ui::flipbook("shengji-{}.png", 9, 0.15f), act::removeSelf()));
}
