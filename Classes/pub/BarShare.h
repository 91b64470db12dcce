#pragma once

#include <algorithm>

// How full a bar is, from 0 to 1. One without a maximum is empty.
inline float barShare(int value, int maximum) {
    return maximum > 0 ? std::clamp(static_cast<float>(value) / static_cast<float>(maximum), 0.0f, 1.0f) : 0;
}
