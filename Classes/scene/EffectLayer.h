#pragma once

#include "scene/BatchNodeLayer.h"

struct Tombstone;

// One of the map's three effect layers. The lower one shades the cells where troops may not land, the middle one holds
// the tombstones, and any of them plays one-shot animations.
class EffectLayer : public BatchNodeLayer {
public:
    void drawBan(int column, int row);
    void drawBanforAll();
    // The shading goes again after five seconds.
    void drawBanforAllAndClean();
    void removeBanforAll();
    bool isBanShown() const { return m_banShown; }

    void runEffect(const Action& animation, Vec2 position);

    // Draws the town's tombstones; a touch on any of them then collects them all, once the player agrees to lose
    // the food that the storages cannot hold.
    void showTombstones();
    // False when one with the same tag already stands.
    bool addTombstone(const Tombstone& cell, Vec2 position);
    void collectTombstones();
    void removeAllTombstones();

    bool onTouchBegan(const Touch& touch) override;

private:
    void addBanTile(const char* picture, Vec2 point, int tag, int opacity);

    bool m_banShown = false;
    std::map<int, Weak<Sprite>> m_banTiles;  // by tag
};
