#pragma once

#include "pub/Engine.h"

struct rankWSRYReward;

// The badge of a won raid: the player's glory rank and the extra loot that it brings. Centred on the node's origin.
class BarrackHonorItem : public Node {
public:
    static BarrackHonorItem* create(const rankWSRYReward& rank) { return make<BarrackHonorItem>(rank); }
    bool init(const rankWSRYReward& rank);
    void showAct();
};
