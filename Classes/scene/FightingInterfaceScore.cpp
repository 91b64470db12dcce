/*
 * Keeps the figures of a battle current: stock and loot, stars, and the percentage of destruction.
 * Loot takes two steps: addRob collects it, and resourceRobRefreshLoopUp books the collected sum
 * on the labels and bars, where LootBar::add limits how often a number rolls. refreshStock gives
 * the bars their starting value and capacity, so it belongs before the loot. A star passes from
 * refreshAndStatisticsStar through makeAction to starSecondPartical, and the landing of the last
 * star ends a battle that is still running.
 */
#include "data/rules/Const.h"
#include "data/rules/StringUtil.h"
#include "net/Database.h"
#include "pub/AudioUtils.h"
#include "pub/NumberScroll.h"
#include "pub/SimpleX9ProcessBar.h"
#include "pub/Util.h"
#include "scene/FightingInterface.h"
#include "ui/Ui.h"
#include "units/EffectUtil.h"
#include "units/Surroundings.h"

namespace {

constexpr int kRollMs = 200;
constexpr float kRollSeconds = kRollMs / 1000.0f;
constexpr int kAlarmingDestruction = 81;
constexpr float kLandedStarScale = 0.33f;

}  // namespace

void FightingInterface::LootBar::reset(int value, int capacity) {
    shown = value;
    lastRoll = Util::millisecondNow();
    // Sets the new capacity but keeps the old value, leaving the change of the amount to the
    // scroll below.
    bar->setValue(bar->getValue(), capacity);
    scroll->setValue(value, kRollSeconds);
}

void FightingInterface::LootBar::add(int loot) {
    // Loot beyond the capacity is dropped: 950 plus 100 with a maximum of 1000 gives 1000.
    shown = std::min(shown + loot, bar->getMaximum());
    // A roll takes kRollMs, so a new one is not started within that time. The loot is already in
    // shown, and the next roll includes it. A full bar does not wait, so that its final number
    // appears at once.
    if (shown < bar->getMaximum() && Util::millisecondsSince(lastRoll) < kRollMs) return;
    lastRoll = Util::millisecondNow();
    scroll->setValue(shown, kRollSeconds);
}

void FightingInterface::refreshStock() {
    const auto show = [](LootBar& widget, int stock, int capacity) {
        widget.caption->setText(tr("mainLayer.maxLabelStr", capacity));
        widget.reset(stock, capacity);
    };
    show(m_silver, playerDto().m_silver, Util::getTotalStroageAmount(Code::SilverStorage, ResourceType::Silver));
    show(m_food, playerDto().m_food, Util::getTotalStroageAmount(Code::FoodStorage, ResourceType::Food));
}

void FightingInterface::addRob(int amount, int resourceType) {
    // Other resource types are ignored. The sums wait here until resourceRobRefreshLoopUp takes
    // them.
    if (resourceType == ResourceType::Silver) m_pendingSilver += amount;
    if (resourceType == ResourceType::Food) m_pendingFood += amount;
}

void FightingInterface::resourceRobRefreshLoopUp() {
    // Leaves before the pending sums are taken, so loot gathered meanwhile is kept for a later
    // call.
    if (awaitsCityAttack()) return;
    const auto count = [this](int loot, int resourceType, LootBar& own, StrokeLabel* enemy) {
        if (loot <= 0) return;
        if (!isTerritory(m_shownWarType)) {
            // The enemy's label is itself the record of what is left: its text is parsed, lowered
            // and written back, so 500 with 120 robbed becomes 380. The text must therefore stay a
            // plain number.
            enemy->setNumber(StringUtil::toInt(enemy->getText()) - loot);
            own.add(loot);
        } else if (m_cityLoot.bar && resourceType == m_cityResourceType) {
            m_cityLoot.add(loot);
        }
    };
    // The exchange empties the sum as it reads it, so no loot is counted twice. In a territory
    // war, loot of a type other than the town's is discarded here.
    count(std::exchange(m_pendingSilver, 0), ResourceType::Silver, m_silver, m_enemySilver);
    count(std::exchange(m_pendingFood, 0), ResourceType::Food, m_food, m_enemyFood);
}

void FightingInterface::resetScore() {
    for (Node* slot : m_starSlots) slot->removeAllChildren();
    m_destructionLabel->setText("");
    m_destructionLabel->setColor(kScoreColor);
    m_destructionLabel->stopAllActions();
    // Stopping the pulse can leave the label at any size between 1 and 1.2. The flag is cleared
    // below so that the next alarm can start the pulse again.
    m_destructionLabel->setScale(1);
    m_scorePulsing = false;
}

void FightingInterface::refreshAndStatisticsStar(int stars) {
    // A count outside the slots, such as 0, shows no star, but the battle data is still uploaded.
    if (Const::inRange(stars, 1, std::ssize(m_starSlots))) {
        AudioUtils::playSound(Sound::kStar);
        makeAction(stars);
    }
    troopsLayer().realTimeUploadBattleData();
}

// The star appears large over the battle, and flies into its slot.
void FightingInterface::makeAction(int star) {
    // The flying star is a child of its slot, so that slot is raised above its neighbours or they
    // could cover the star.
    for (Node* other : m_starSlots) other->setZOrder(0);
    Node* slot = m_starSlots[star - 1];
    slot->setZOrder(1);
    // Expressed in the slot's own coordinates. Subtracting the slot's position makes each star
    // start from the same point of the score widget, 384 to the right of its centre and 342 above
    // it, whichever slot it is bound for.
    const Vec2 start = slot->centre() - slot->getPosition() + m_scoreWidget->centre() + Vec2(384, 342);
    const Action flight = act::bezierTo(1, start, {-start.x / 2, start.y / 2}, slot->centre());

    Node* sprite = slot->place(ui::picture("Interface_war_subjugate002.png"), {.at = start});
    sprite->runAction(act::sequence(act::together(flight, act::scaleTo(1, kLandedStarScale)), act::scaleTo(0.1f, 0.35f),
                                    act::scaleTo(0.1f, kLandedStarScale),
                                    act::call([this, star] { starSecondPartical(star); })));
    slot->place(EffectUtil::newCommParticle("StarPartical.plist"), {.at = start, .z = 1})->runAction(flight);
}

void FightingInterface::starSecondPartical(int star) {
    Node* slot = m_starSlots[star - 1];
    // The star lands 1.2 seconds after its start and the light takes about 0.6 more. The battle
    // may have ended by then in another way, so m_inWar is tested when the callback runs and not
    // when it is made.
    const auto endAfterThird = [last = star == std::ssize(m_starSlots)] {
        if (last && troopsLayer().m_inWar) troopsLayer().battleRestult(true);
    };
    slot->place(Sprite::create(), {.at = slot->centre(), .z = 2})
        ->runAction(act::sequence(ui::flipbook("war_subjugate_light{}.png", 6, 0.1f), act::call(endAfterThird),
                                  act::removeSelf()));
}

void FightingInterface::refreshAndStatisticsScore(int percent) {
    const bool alarming = percent >= kAlarmingDestruction;
    m_destructionLabel->setText(tr("fight.conquer.percent", percent));
    m_destructionLabel->setColor(alarming ? kAlarmColor : kScoreColor);
    // The exchange stores the new state and yields the old one, so the pulse starts on the step
    // from calm to alarming and is not stacked by later calls: with 80, 81, 82 it starts at 81.
    if (std::exchange(m_scorePulsing, alarming) || !alarming) return;
    const Action beat = act::sequence(act::scaleTo(0.1f, 1.2f), act::scaleTo(0.1f, 1));
    m_destructionLabel->runAction(act::forever(act::sequence(beat, beat, act::delay(0.2f))));
}
