#pragma once

#include "pub/Engine.h"

// The pages of the opening story.
// PENDING: guide
class CartoonStartLayer : public Layer {
public:
    static CartoonStartLayer* create(int /*page*/) { return make<CartoonStartLayer>(); }
};
