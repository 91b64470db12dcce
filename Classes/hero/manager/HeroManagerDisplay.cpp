/*
 * Draws the card of one hero from its own copy of the record, and builds the whole card anew on
 * each update. Career and combat values come from the row that HeroUtil works out for that copy,
 * while figure, stars and experience read the copy itself. The button beside the bar opens the
 * pills for the same copy, so a changed hero must go through updateDisplay before the card or that
 * dialog can show it.
 */
#include "hero/manager/HeroManagerDisplay.h"

#include "data/rules/HeroGrowth.h"
#include "data/tables/Infos.h"
#include "hero/HeroPanel.h"
#include "hero/HeroUtil.h"
#include "hero/HeroWidgets.h"
#include "hero/manager/HeroExpAdd.h"
#include "pub/SimpleProcessBar.h"
#include "social/NewGuideTouchHandle.h"

bool HeroManagerDisplay::init(const _HeroDtoData& hero) {
    setContentSize({460, 300});
    updateDisplay(hero);
    return true;
}

void HeroManagerDisplay::updateDisplay(const _HeroDtoData& hero) {
    m_hero = hero;
    removeAllChildren();
    const heroModelData row = HeroUtil::fightingRow(m_hero);
    addFigure(row.career);
    // Fills two columns and two rows: index 0 and 1 stand at height 88, 2 and 3 at 50, odd ones on
    // the right. A fifth value would land on the third.
    for (int index = 0; const heroUi::Stat& stat : heroUi::statsOf(row)) {
        place(heroUi::statLine(stat, 20), {.at = {index % 2 ? 216 : 34, index < 2 ? 88 : 50}});
        ++index;
    }
    addExperience();
}

void HeroManagerDisplay::addFigure(int career) {
    place(heroUi::figure(m_hero.code, 1.2f), {.at = {236, 168}});
    place(heroUi::stars(m_hero.star, false), {.at = {86, 262}});
    place(ui::row({HeroUtil::getHeroCareer(career), heroUi::nameAndLevel(m_hero, 22, heroUi::kInk)}),
          {.at = {230, 128}});
    place(heroUi::detailButton(m_hero, {130, 130}, HeroPanel::existing()), {.at = {236, 220}});
}

void HeroManagerDisplay::addExperience() {
    const bool atTop = m_hero.level >= infos().heroLvInfo->getMaxLevel();
    const int need = HeroGrowth::expToNextLevel(m_hero.level);
    place(ui::plain(tr("hero.manager.display.exp"), 20, heroUi::kInk), {.at = {80, 6}});
    // At the top level the bar gets need out of need, so it stands full whatever experience the
    // record holds.
    auto* bar =
        SimpleProcessBar::create("progress-bar-bg1.png", "progress-bar-fore1.png", atTop ? need : m_hero.exp, need);
    place(bar, {.at = {236, 6}})->processInFont();
    place(ui::digits(atTop ? tr("hero.reach.to.toplavel") : fmt::format("{}/{}", m_hero.exp, need), {.size = 20}),
          {.at = {236, 6}});
    m_addExpButton =
        place(ui::button("expAdd.png", {this, &HeroManagerDisplay::addExpCallBack}, {.mutex = HeroPanel::existing()}),
              {.at = {394, 6}});
}

void HeroManagerDisplay::addExpCallBack() {
    if (HeroExpAdd::mayGrowFrom(m_hero.level)) Navigator::show(HeroExpAdd::create(m_hero), false);
    NewGuideTouchHandle::removeAchivementGuiderView();
}

void HeroManagerDisplay::addGuiderForJingyandan() {
    ui::pointAt(m_addExpButton);
}
