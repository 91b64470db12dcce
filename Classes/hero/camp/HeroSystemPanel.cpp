/*
 * Lists the player's heroes for one camp and puts the tapped one in or takes it out. init sorts
 * the heroes into available and grey ones, and the strip asks makeItem for cells as they scroll
 * into view. A tap runs buttonCallback, which moves the highlight, changes the camp and then
 * redraws the card from the camp's new occupant. The rules for grey heroes differ between home and
 * an occupied town.
 */
#include "hero/camp/HeroSystemPanel.h"

#include <algorithm>

#include "data/Vars.h"
#include "data/rules/StringUtil.h"
#include "data/rules/Territory.h"
#include "hero/HeroPanel.h"
#include "hero/HeroUtil.h"
#include "hero/camp/HeroInfoDisplay.h"
#include "modes/PenetrateUtil.h"
#include "net/Database.h"
#include "social/BeginnerGuider.h"
#include "units/buildings/HeroCamp.h"

namespace {

bool isRecovering(const _HeroDtoData& hero) {
    // A hero whose healing ends in this very second counts as recovered.
    return hero.healEndTime > StringUtil::getSecondsServerCurrentTime();
}

}  // namespace

bool HeroScrollItem::init(const _HeroDtoData& hero, bool grey) {
    HeroCell::init(hero, grey);
    Sprite* head = getHead();
    auto* caption = ui::label(tr("hero.yishangzhen"), {.size = 14, .maxWidth = 66});
    m_badge = head->place(ui::holding(Sprite::create("hero-yishangzhen.png"), caption, {0, 3}),
                          {.at = {head->width() - 28, head->height() - 28}, .z = 3});
    m_badge->setRotation(45);
    // The badge explains why an item is grey. In a town, a recovering hero goes without it, as the
    // countdown already gives the reason.
    m_badge->setVisible(grey && !(HeroSystemPanel::isInCity() && isRecovering(hero)));

    m_countdown = ui::digits("", {.size = 24, .color = {246, 243, 151}});
    m_countdownPlate = ui::holding(Sprite::create("daojishi-bg.png"), m_countdown);
    head->place(m_countdownPlate, {.at = head->centre(), .z = 4})->setOpacity(150);
    // Scheduling comes before the first direct call, because showRecovery unschedules itself at
    // once for a hero that is not recovering. The direct call also saves the countdown from
    // staying blank for the first second.
    schedule(&HeroScrollItem::showRecovery, 1);
    showRecovery();
    return true;
}

void HeroScrollItem::showRecovery() {
    const bool recovering = isRecovering(getHeroDto());
    m_countdownPlate->setVisible(recovering);
    if (!recovering) return unschedule(&HeroScrollItem::showRecovery);
    m_countdown->setText(StringUtil::restTime4English(getHeroDto().healEndTime - StringUtil::serverTimeOffset()));
}

// On a selected item the badge shows that the hero is on duty here, so it comes and goes with the
// highlight.
void HeroScrollItem::setSelected(bool selected) {
    HeroCell::setSelected(selected);
    m_badge->setVisible(selected);
}

bool HeroSystemPanel::isInCity() {
    return PenetrateUtil::isInCity();
}

bool HeroSystemPanel::init(HeroCamp* camp) {
    m_camp = camp;
    setContentSize(ui::kFullWindow);
    if (Vars::getInstance()->m_flagBeginner) camp->setSelectedEffect(false);
    m_card = place(HeroInfoDisplay::create(getSelectedHero()), {.at = {0, 240}});

    // The available heroes come first.
    std::vector<std::pair<_HeroDtoData, bool>> entries;
    // Two passes keep the database order within each group: with A and C grey and B and D
    // available, the list reads B, D, A, C.
    for (const bool grey : {false, true}) {
        for (const _HeroDtoData& hero : Database::getInstance()->heroDtoDatas) {
            if (isGray(hero) == grey) entries.emplace_back(hero, grey);
        }
    }
    // The entries are captured by value since the strip calls this long after init has returned.
    const auto makeCell = [this, entries](int index) { return makeItem(entries[index].first, entries[index].second); };
    m_list = place(HeroStrip::create(static_cast<int>(entries.size()), makeCell), {.at = {30, 35}});
    return true;
}

// In a town the camp's own hero is grey only while recovering, and another hero when the garrison
// rules refuse it. At home a hero is grey if one with its code, itself included, stands in a camp,
// unless this camp holds it; recovery plays no part there.
bool HeroSystemPanel::isGray(const _HeroDtoData& hero) const {
    const bool holds = m_camp && m_camp->holds(hero);
    if (isInCity())
        return holds ? isRecovering(hero) : !Territory::mayGarrison(hero, StringUtil::getSecondsServerCurrentTime());
    return !holds && haveSameCodeHeroOnCamp(hero.code);
}

bool HeroSystemPanel::haveSameCodeHeroOnCamp(int code) {
    return std::ranges::any_of(Database::getInstance()->heroDtoDatas,
                               [code](const _HeroDtoData& hero) { return hero.code == code && hero.campId != 0; });
}

const _HeroDtoData* HeroSystemPanel::getSelectedHero() const {
    return m_camp ? m_camp->getHeroDtoData() : nullptr;
}

Node* HeroSystemPanel::makeItem(const _HeroDtoData& hero, bool grey) {
    auto* item = HeroScrollItem::create(hero, grey);
    item->onClick({this, [this, item] { buttonCallback(item); }});
    // An item may be made after the camp has changed hands.
    const _HeroDtoData* occupant = getSelectedHero();
    // The occupant's item becomes the selected one when it is made, so m_selected can be null
    // although the camp is filled.
    if (!grey && occupant && occupant->uid == hero.uid) (m_selected = item)->setSelected(true);
    return item;
}

int HeroSystemPanel::powerOfOccupant() const {
    const _HeroDtoData* occupant = getSelectedHero();
    return occupant ? HeroUtil::getPowerValue(*occupant) : 0;
}

void HeroSystemPanel::buttonCallback(HeroScrollItem* item) {
    // The camp is held weakly and may be gone by the time of a tap.
    if (!m_camp || HeroPanel::isGone()) return;
    if (Vars::getInstance()->m_flagBeginner) {
        if (HeroUtil::isHeroOnCamp(0)) return;
        BeginnerGuider::getInstance()->showNextGuiderView();
        HeroPanel::existing()->allowClosing();
    }
    // Tapping the selected item again takes its hero out of the camp.
    const bool put = item != m_selected;
    if (m_selected) m_selected->setSelected(false);
    m_selected = put ? item : nullptr;
    item->setSelected(put);

    // The power must be read before putHero changes the occupant. Replacing a hero of 300 by one
    // of 450 adds 150; taking out the one of 300 adds -300.
    const int powerBefore = powerOfOccupant();
    m_camp->putHero(item->getHeroDto().uid, put);
    if (!isInCity()) HeroUtil::addFightingPower(powerOfOccupant() - powerBefore);
    m_card->updateUI(getSelectedHero());
}
