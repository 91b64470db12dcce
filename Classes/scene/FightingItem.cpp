/*
 * Draws one bubble of the troop bar and animates its states: at rest, hopping while selected, and
 * falling out when used up. The code decides between the hero look and the troop look. The
 * animations here move m_bubble inside the item and leave the item's own position to the bar,
 * which slides whole items when the row closes. After the fall the item does not remove itself but
 * hands itself to the callback.
 */
#include "scene/FightingItem.h"

#include "data/rules/Const.h"
#include "hero/HeroUtil.h"
#include "net/wire/TownRecords.h"
#include "pub/ResourceManager.h"
#include "pub/Util.h"
#include "ui/Ui.h"
#include "units/AIUtil.h"

namespace {
constexpr float kFootY = 25;  // the line of the level and the count
constexpr float kFootMargin = 12;
}  // namespace

bool FightingItem::init(int code, int count, Size slot) {
    m_code = code;
    m_count = count;
    setContentSize(slot);
    // The hop, the return from it and the fall all start or end at this point, slightly below the
    // centre.
    m_rest = centre() - Vec2(0, 8);
    m_bubble = place(ui::picture("Interface_war_bubble.png"), {.at = m_rest, .scale = ui::scale()});
    m_glow = m_bubble->place(ui::picture("Interface_war_bubble_glow.png"), {.at = m_bubble->centre(), .z = -1});
    m_glow->setVisible(false);
    Const::isHero(code) ? addHeroLook() : addTroopLook();
    return true;
}

void FightingItem::addHeroLook() {
    // There may be no record for the hero; level 1 and one star are shown then.
    const _HeroDtoData* hero = AIUtil::findHeroDto(m_code, true, true);
    const Vec2 face{m_bubble->width() / 2, m_bubble->height() - 50};
    m_bubble->place(ui::picture("fight-hero-bg.png"), {.at = face});
    m_bubble->place(HeroUtil::getHeroLogo(m_code, false), {.at = face, .scale = 0.7f});
    addLevel(hero ? hero->level : 1);
    m_bubble->place(ui::row({ui::picture("fight-hero-star.png"), ui::digits(hero ? hero->star : 1, {.size = 16})}, 0),
                    {.at = {m_bubble->width() - kFootMargin + 2, kFootY}, .anchor = Anchor::Right});
}

void FightingItem::addTroopLook() {
    m_bubble->place(ui::fitted(ResourceManager::getSoldierLogo(m_code, LogoStyle::Normal), {80, 80}),
                    {.at = {m_bubble->width() / 2, m_bubble->height() - 50}});
    addLevel(Util::getLevelBySoldierSpellCode(m_code));
    // Heroes have no count label, so m_countLabel stays null for them and refresh has to test it.
    m_countLabel = m_bubble->place(ui::digits(fmt::format("x{}", m_count), {.size = 19, .maxWidth = 44}),
                                   {.at = {m_bubble->width() - kFootMargin, kFootY}, .anchor = Anchor::Right, .z = 1});
}

void FightingItem::addLevel(int level) {
    m_bubble->place(ui::digits(fmt::format("Lv{}", level), {.size = 15, .color = {255, 241, 11}, .maxWidth = 38}),
                    {.at = {kFootMargin, kFootY}, .anchor = Anchor::Left});
}

void FightingItem::setSelected(bool selected) {
    // Selecting a bubble that is already selected must not restart its hop.
    if (std::exchange(m_selected, selected) == selected) return;
    m_glow->setVisible(selected);
    m_bubble->stopAllActions();
    // The hop may be stopped in mid-air, so a deselected bubble glides back to its rest position.
    m_bubble->runAction(selected ? act::forever(act::jumpTo(1, m_rest, 20)) : act::moveTo(0.2f, m_rest));
}

void FightingItem::refresh(const Callback& onFallen) {
    // Further counts during the fall are ignored, so the callback cannot run twice for one item.
    if (m_falling) return;
    --m_count;
    if (m_countLabel) m_countLabel->setText(fmt::format("x{}", m_count));
    if (m_count <= 0) falling(onFallen);
}

void FightingItem::falling(const Callback& onFallen) {
    m_falling = true;
    // The hop repeats forever and would pull against the fall.
    m_bubble->stopAllActions();
    // The callback comes after the 0.3 seconds of movement. It is captured by value, because the
    // reference passed in may be gone by then.
    m_bubble->runAction(act::sequence(act::scaleTo(0.1f, 0.8f * ui::scale()), act::moveTo(0.1f, m_rest),
                                      act::moveTo(0.1f, m_rest - Vec2(0, 120)),
                                      act::call([this, onFallen] { onFallen(this); })));
}
