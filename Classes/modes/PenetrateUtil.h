#pragma once

#include "pub/Engine.h"

// Helpers of the territory screens.
// PENDING: modes
class PenetrateUtil {
public:
    static bool isAvailableHero() { return false; }
};
