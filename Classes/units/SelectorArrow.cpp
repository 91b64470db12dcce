/*
 * Shows or hides the corner arrows, and along a batch of walls leaves only those at its ends and
 * middle.
 */
#include "units/SelectorArrow.h"

#include "units/buildings/Wall.h"

void SelectorArrow::setVisible(bool visible) {
    Sprite::setVisible(visible);
    // Null for other buildings, which keep all four arrows.
    const auto* wall = getParent() ? dynamic_cast<Wall*>(getParent()->getParent()) : nullptr;
    if (!wall) return;

    const std::vector<Wall*> line = Wall::batch();
    const bool inLine = visible && line.size() >= 2;
    for (Node* arrow : getChildren()) arrow->setVisible(!inLine);
    if (!inLine) return;

    // The ends point along the line, and its middle to both sides.
    const bool oneColumn = line[0]->getCell().column == line[1]->getCell().column;
    const auto show = [&](Corner inColumn, Corner inRow) {
        getChildByTag(oneColumn ? inColumn : inRow)->setVisible(true);
    };
    // In a line of two, the second wall is both middle and back, so it shows three arrows.
    if (wall == line[line.size() / 2]) {
        show(kUpperLeft, kLowerLeft);
        show(kLowerRight, kUpperRight);
    }
    if (wall == line.front()) show(kUpperRight, kUpperLeft);
    if (wall == line.back()) show(kLowerLeft, kLowerRight);
}
