#pragma once

#include "data/rules/ResourceType.h"
#include "pub/Engine.h"

// Helpers of the territory screens.
// PENDING: modes
class PenetrateUtil {
public:
    static bool isAvailableHero() { return false; }
    // Whether a town's produce goes into the beacon tower rather than straight to the player.
    static bool isRecievedToFenghuotai(int resourceType) {
        return resourceType == ResourceType::Silver || resourceType == ResourceType::Food;
    }
};
