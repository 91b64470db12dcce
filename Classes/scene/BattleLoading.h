#pragma once

#include "pub/Engine.h"

// Covers the screen and swallows every touch while the map changes. It lies on the top layer as TopTag::kBattleLoading.
class BattleLoading : public Layer {
public:
    static BattleLoading* create() { return make<BattleLoading>(); }
    // The overlay that is up, or null.
    static BattleLoading* current();

    bool init();
    // Fades out, then leaves.
    void removeBattleLoading();

    bool onTouchBegan(const Touch&) override { return true; }

private:
    void addTip(float backgroundScale);
    void doRemove();

    Sprite* m_background = nullptr;
    Sprite* m_banner = nullptr;
    Node* m_tip = nullptr;
};
