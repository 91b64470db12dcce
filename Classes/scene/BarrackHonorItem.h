#pragma once

#include "pub/Engine.h"
#include "scene/BattleResults.h"

struct rankWSRYReward;

// The badge of a won raid: the player's glory rank and the extra loot that it brought, as far as the storages kept it.
// Centred on the node's origin.
class BarrackHonorItem : public Node {
public:
    static BarrackHonorItem* create(const rankWSRYReward& rank, SilverAndFood kept) {
        return make<BarrackHonorItem>(rank, kept);
    }
    bool init(const rankWSRYReward& rank, SilverAndFood kept);
    void showAct();
};
