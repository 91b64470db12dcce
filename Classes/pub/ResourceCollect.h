#pragma once

#include "pub/Engine.h"

// What can fly out of a ResourceCollect besides yuanbao, silver and food, which go by their resource types.
namespace CollectKind {
enum : int { Stamina = 22, Sweep = 23, Material = 24, Pill = 26 };
}

// A fountain of icons from the node's origin, with the sound of what was collected.
class ResourceCollect : public Node {
public:
    static ResourceCollect* create() { return make<ResourceCollect>(); }

    void showAnimate(int count, int kind);
};

// Both bounds are included, in either order.
int GetRandomInteger(int a, int b);
