#pragma once

#include "pub/Engine.h"

// The overlay of a visit or a garrison.
// PENDING: raid
class RankListVisitLayer : public Layer {
public:
    static RankListVisitLayer* create() { return make<RankListVisitLayer>(); }
};
