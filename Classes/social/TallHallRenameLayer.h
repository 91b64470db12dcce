#pragma once

#include "pub/Engine.h"

// Asks the player for a name.
// PENDING: guide
class TallHallRenameLayer : public Layer {
public:
    static TallHallRenameLayer* create() { return make<TallHallRenameLayer>(); }
};
