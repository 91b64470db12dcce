/*
 * Plays a battle the way a player does, by taps and drags on the running game, and waits on the
 * game's own state between the steps. The waits poll the shared troops, scene and Navigator
 * objects, so each step leaves the game ready for the next. A typical order is to wait for the
 * battlefield, deploy, wait for the result and go home.
 */
#include "support/game/RaidJourney.h"

#include "data/tables/Infos.h"
#include "modes/DescribeBox.h"
#include "modes/GameStages.h"
#include "scene/BarrackResultLayer.h"
#include "scene/BattleLoading.h"
#include "scene/FightingInterface.h"
#include "scene/FightingItem.h"
#include "scene/FightingSelectedBox.h"
#include "scene/Navigator.h"
#include "ui/MainUILayer.h"
#include "ui/ShowUtil.h"

void RaidJourney::waitForBattlefield() {
    await("the battlefield",
          [] { return troops().m_inWar && !BattleLoading::current() && scene().isEnterActionDone(); });
    settle();
}

FightingItem* RaidJourney::bubble(int code) {
    const auto items = scene().fightingInterface()->troopBar()->items();
    const auto found = std::ranges::find(items, code, &FightingItem::getCode);
    return found != items.end() ? *found : nullptr;
}

void RaidJourney::pick(int code) {
    // Held weakly, because the game runs on between here and the tap.
    const Weak<FightingItem> item = bubble(code);
    if (!item) throw std::runtime_error(fmt::format("the troop bar has no {}", code));
    if (item->getSelected()) return;
    // The bar takes no tap while it closes up.
    advance(0.6f);
    const Vec2 middle{winSize().width / 2, centreOf(item).y};
    const float away = centreOf(item).x - middle.x;
    // A bubble whose centre lies within a quarter of its width of the screen's edge, or beyond it,
    // is first dragged inwards. On a screen 1000 wide with bubbles 80 wide the limit is 480: a
    // bubble at 990 is 490 away, so the finger goes from 500 to 1 and pulls the bar left. There is
    // one drag; a bubble still out of reach ends in the exception below.
    if (std::abs(away) > middle.x - item->width() / 4) {
        drag(middle, middle - Vec2(std::copysign(middle.x - 1, away), 0));
        advance(1);
    }
    tap(item);
    if (!item->getSelected()) throw std::runtime_error(fmt::format("a tap did not select {}", code));
}

void RaidJourney::deploy(int code, int column, int row, int count) {
    pick(code);
    lookAt(column, row);
    for (int i = 0; i < count; ++i) tap(pointOfCell(column, row));
}

CPosition RaidJourney::freeCellTowards(CPosition edge) {
    // The first cell tried is the edge cell itself, as step / kMiddle is then 1. The walk goes
    // inwards until it meets a restricted cell and keeps the one before it. If the edge cell is
    // already restricted, it is returned all the same.
    constexpr int kMiddle = Grid::kSize / 2;
    CPosition free = edge;
    for (int step = kMiddle; step > 0; --step) {
        const CPosition cell{kMiddle + (edge.column - kMiddle) * step / kMiddle,
                             kMiddle + (edge.row - kMiddle) * step / kMiddle};
        if (troops().isRestrictionGrid(cell.column, cell.row)) break;
        free = cell;
    }
    return free;
}

BarrackResultLayer* RaidJourney::waitForResult(float seconds) {
    // The time limit covers the battle alone; the wait for the buttons has await's own.
    await(
        "the end of the battle", [] { return !troops().m_inWar; }, seconds);
    await("the result's buttons", [this] {
        auto* screen = find<BarrackResultLayer>();
        return screen && find<Button>(screen);
    });
    advance(0.8f);
    return find<BarrackResultLayer>();
}

void RaidJourney::goHome() {
    tapKey("brrackResult.backhome");
    waitUntilHome();
}

void RaidJourney::waitUntilHome() {
    await("the own town", [] {
        return troops().m_warType == WarType::Home && scene().mainUI()->isVisible() && !BattleLoading::current() &&
               scene().isEnterActionDone();
    });
    settle();
}

void RaidJourney::openStage(int position) {
    // The table is asked by position, but the map opens by the stage's ID, while the flag below is
    // again found by position.
    const _PveCheckpointsData& stage = infos().pveCheckpointsInfo->getPveCheckpointsDataByChapterId(position);
    ShowUtil::showCheckpointMaps(stage.ID);
    advance(0.8f);
    if (Navigator::hasValidateBoxing()) tapKey("btn.cancel");
    advance(0.8f);
    tap(Navigator::find<GameStages>()->flagOf(position));
    await("the stage box", [] { return Navigator::find<DescribeBox>() != nullptr; });
    advance(1);
}
