/*
 * Shades the cells barred to troops, draws and collects the town's tombstones, and plays passing
 * animations. Every sprite is found again by a tag worked out from its cell, so drawing the same
 * cell twice adds nothing. The tombstones themselves live in the Database list: showTombstones
 * draws from it, a touch is tested against it, and collecting pays out by its length before
 * emptying it. Full shading is kept track of by m_banShown, and either an explicit call or a timer
 * takes it away.
 */
#include "scene/EffectLayer.h"

#include <algorithm>

#include "data/Vars.h"
#include "data/rules/ResourceType.h"
#include "net/DataInteraction.h"
#include "net/Database.h"
#include "pub/AudioUtils.h"
#include "pub/Util.h"
#include "scene/MainScene.h"
#include "scene/Navigator.h"
#include "scene/TroopsLayer.h"
#include "ui/ResourceUsingForm.h"
#include "units/AIUtil.h"

namespace {

// Long enough to read the shading; a further drawBanforAllAndClean while it shows returns early
// and does not prolong it.
constexpr float kBanSeconds = 5;
constexpr int kFoodPerTombstone = 20;
constexpr int kTombstonePriority = 1;

struct BanEdge {
    int columnStep;
    int rowStep;
    const char* picture;
};
constexpr BanEdge kBanEdges[] = {
    {1, 0, "mapshadow02.png"}, {0, 1, "mapshadow03.png"}, {-1, 0, "mapshadow04.png"}, {0, -1, "mapshadow01.png"}};

// Two cells can share a tag; only the first of them gets a sprite.
int tombstoneTag(const Tombstone& cell) {
    // Cell (3, 4) gives 30 + 100 + 4 = 134, and so does (2, 14).
    return static_cast<int>(cell.x * 10 + 100 + cell.y);
}

Vec2 tombstonePoint(const Tombstone& cell) {
    return Util::colRow2Point(static_cast<int>(cell.x), static_cast<int>(cell.y), 1);
}

// Counts list entries, not sprites, so cells that share a tag are still paid for: three entries
// give 60 food. The result drops to 0 once the list is cleared.
int foodInTombstones() {
    return kFoodPerTombstone * static_cast<int>(Database::getInstance()->tombstones.size());
}

}  // namespace

void EffectLayer::drawBan(int column, int row) {
    const TroopsLayer* troops = MainScene::Instance()->m_troopsLayer;
    if (!troops->isRestrictionGrid(column, row)) return;
    if (Vars::getInstance()->hasObstacle(column, row, Vars::kForDeploying)) return;

    // The tens place is left free for the four edges: column 12, row 7 gives 12070 for the cell
    // and 12071 to 12074 for its borders. This stays unique while rows are below 100.
    int tag = column * 1000 + row * 10;
    const Vec2 point = Util::colRow2Point(column, row, 1);
    addBanTile("mapshadow00.png", point, tag, 50);
    for (const BanEdge& edge : kBanEdges) {
        // Counted up before the test, so each side keeps its own tag whether or not its border is
        // drawn.
        ++tag;
        if (!troops->isRestrictionGrid(column + edge.columnStep, row + edge.rowStep)) {
            addBanTile(edge.picture, point, tag, 100);
        }
    }
}

void EffectLayer::addBanTile(const char* picture, Vec2 point, int tag, int opacity) {
    // The reference is weak, so a tile removed elsewhere reads as null and can be drawn anew.
    Weak<Sprite>& tile = m_banTiles[tag];
    if (tile) return;
    tile = addChildWithBatchNode(picture);
    tile->setPosition(point);
    tile->setTag(tag);
    tile->setOpacity(opacity);
}

void EffectLayer::drawBanforAll() {
    for (int column = 0; column < Grid::kSize; ++column) {
        for (int row = 0; row < Grid::kSize; ++row) drawBan(column, row);
    }
    m_banShown = true;
}

void EffectLayer::drawBanforAllAndClean() {
    if (m_banShown) return;
    drawBanforAll();
    unschedule(&EffectLayer::removeBanforAll);
    scheduleOnce(&EffectLayer::removeBanforAll, kBanSeconds);
}

void EffectLayer::removeBanforAll() {
    if (!m_banShown) return;
    // A timer left running would take away the shading of the next map.
    unschedule(&EffectLayer::removeBanforAll);
    // Takes every child of this layer, running effects included, which is why the check above
    // returns when no full shading is up.
    removeAllChildren();
    m_banTiles.clear();
    m_banShown = false;
}

void EffectLayer::runEffect(const Action& animation, Vec2 position) {
    // An empty sprite carries the animation and removes itself at its end, so the animation must
    // be a finite one.
    place(Sprite::create(), {.at = position})->runAction(act::sequence(animation, act::removeSelf()));
}

bool EffectLayer::addTombstone(const Tombstone& cell, Vec2 position) {
    if (getChildByTag(tombstoneTag(cell))) return false;
    place(Sprite::create("war_tombstone.png"), {.at = position, .tag = tombstoneTag(cell)});
    return true;
}

void EffectLayer::showTombstones() {
    for (const Tombstone& cell : Database::getInstance()->tombstones) addTombstone(cell, tombstonePoint(cell));
    if (!isListeningToTouch()) listenToTouch(kTombstonePriority, false);
}

bool EffectLayer::onTouchBegan(const Touch& touch) {
    if (MainScene::Instance()->m_troopsLayer->m_warType != WarType::Home) return false;
    const auto isTouched = [&](const Tombstone& cell) {
        // A listed cell may have no sprite yet, hence the null test.
        const Node* stone = getChildByTag(tombstoneTag(cell));
        return stone && stone->containsWorldPoint(touch.location);
    };
    if (std::ranges::any_of(Database::getInstance()->tombstones, isTouched)) collectTombstones();
    return false;
}

void EffectLayer::collectTombstones() {
    if (Navigator::hasValidateBoxing()) return;
    const Callback collect{this, &EffectLayer::removeAllTombstones};
    // A true result means that the form has taken over and holds the callback; otherwise the food
    // is collected at once.
    if (!ResourceUsingForm::getInstance()->warnIfOverflowing(ResourceType::Food, foodInTombstones(), collect))
        removeAllTombstones();
}

void EffectLayer::removeAllTombstones() {
    std::vector<Tombstone>& tombstones = Database::getInstance()->tombstones;
    AudioUtils::playSound(Sound::kCollectFood);
    for (const Tombstone& cell : tombstones) {
        if (Node* stone = getChildByTag(tombstoneTag(cell))) {
            stone->runAction(act::sequence(act::fadeOut(3), act::removeSelf()));
        }
        MainScene::Instance()->m_effectLayerTop->place(AIUtil::flyNum(kFoodPerTombstone, ResourceType::Food),
                                                       {.at = tombstonePoint(cell), .z = 100});
    }
    ResourceUsingForm* resources = ResourceUsingForm::getInstance();
    resources->sendAfterPayments([] { DataInteraction::getInstance()->clickTombstoneGetData(); });
    // Must come before the clear, because the amount is read from the list. The stones take three
    // seconds to fade, but with the list empty a touch on them collects nothing more.
    resources->addResource(ResourceType::Food, foodInTombstones());
    tombstones.clear();
}
