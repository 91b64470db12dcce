/*
 * Shows a caption of two labels over one building and keeps it in place. setTipText makes a new
 * pair, and moveLabel positions it by converting from the building's parent through world space
 * into this layer. Only the building's tag is remembered, which lets refreshLabel ignore changes
 * to other buildings. While a line of walls is selected no caption is set or moved.
 */
#include "scene/TextLabelLayer.h"

#include <algorithm>

#include "data/Vars.h"
#include "data/rules/Conf.h"
#include "data/rules/Const.h"
#include "pub/StrokeLabel.h"
#include "pub/Util.h"
#include "scene/AllWarLayer.h"
#include "scene/MainScene.h"
#include "scene/TroopsLayer.h"
#include "units/Building.h"

namespace {

constexpr int kLabelZ = 99;
constexpr int kHeightOverFootprint = 80;
constexpr float kGapOverBubble = 3;

bool wallLineSelected() {
    return !Vars::getInstance()->m_unions.empty();
}

bool hasLevels(int code) {
    return !Const::isTrapsBuilding(code) && !Const::isObstaclesBuilding(code) && !Const::isDecorationBuilding(code);
}

StrokeLabel* zoomedLabel(const std::string& words, int fullSize, int leastSize, Color colour) {
    // The size follows the map's zoom when the label is made: a full size of 30 at scale 0.5 gives
    // 15, while at 0.3 the least size of 12 replaces 9. A later zoom does not resize a label that
    // already stands.
    const int size = std::max(leastSize, static_cast<int>(MainScene::Instance()->m_allWarLayer->getScale() * fullSize));
    const float stroke = 2 * Vars::getInstance()->m_screenFactor;
    return StrokeLabel::create(words, size, StrokeLabel::getCharacterFont(), stroke, colour, kBlack);
}

}  // namespace

void TextLabelLayer::setTipText(Building* building) {
    if (wallLineSelected()) return clearTipText();
    // Without a building the old caption stays as it is.
    if (!building) return;

    m_tipBuildingTag = building->getTag();
    clearTipText();
    place(zoomedLabel(Util::aiCode2Name(building->getCode()), 30, 12, {255, 248, 206}),
          {.z = kLabelZ, .tag = kNameTag});
    const std::string level = tr("building.tip.lv", std::max(1, building->getLv()));
    // Made even for a building without levels and then hidden, because moveLabel gives up unless
    // both labels exist.
    place(zoomedLabel(level, 23, 10, {254, 192, 59}), {.z = kLabelZ, .tag = kLevelTag})
        ->setVisible(hasLevels(building->getCode()));
    moveLabel(building);
}

void TextLabelLayer::setTipText(int unitId) {
    setTipText(MainScene::Instance()->m_troopsLayer->getBuilding(unitId));
}

void TextLabelLayer::moveLabel(Building* building) {
    Node* name = getChildByTag(kNameTag);
    Node* level = getChildByTag(kLevelTag);
    if (!building || !building->getParent() || wallLineSelected() || !name || !level) return;

    const float factor = Vars::getInstance()->m_screenFactor;
    // Half the footprint's height plus a fixed rise, in the units of the building's parent.
    const Vec2 above{0, building->getSize() * Grid::kTileHeight / 2.0f + kHeightOverFootprint};
    Vec2 at = convertToNodeSpace(building->getParent()->convertToWorldSpace(building->getPosition() + above));
    // The caption stands over the building's bubble too, which it would otherwise cover.
    if (const float top = building->bubbleTop(); top > 0) {
        const float bubble = convertToNodeSpace(building->convertToWorldSpace({0, top})).y;
        // The level hangs one name height below the name, and half its own height reaches further
        // down. With factor 1, heights 30 and 22 and a bubble top at 200, the name goes to at
        // least 244, the level to 214, and its lower edge to 203, 3 above the bubble.
        at.y = std::max(at.y, bubble + kGapOverBubble + (name->height() + level->height() / 2) / factor);
    }
    name->setPosition(at);
    level->setPosition(name->getPosition() - Vec2(0, name->height() / factor));
}

void TextLabelLayer::refreshLabel(Building* building) {
    // The tag outlives clearTipText, but moveLabel then finds no labels and does nothing.
    if (building && building->getTag() == m_tipBuildingTag) moveLabel(building);
}

void TextLabelLayer::clearTipText() {
    removeChildByTag(kNameTag);
    removeChildByTag(kLevelTag);
}
