#pragma once

#include "data/rules/ResourceType.h"
#include "pub/Engine.h"

struct _PenetrateData;

// Helpers of the territory screens.
// PENDING: modes
class PenetrateUtil {
public:
    static bool isAvailableHero() { return false; }
    static int cityCanRobNum(const _PenetrateData* /*town*/) { return 0; }
    // Whether a town's produce goes into the beacon tower rather than straight to the player.
    static bool isRecievedToFenghuotai(int resourceType) {
        return resourceType == ResourceType::Silver || resourceType == ResourceType::Food;
    }
};
