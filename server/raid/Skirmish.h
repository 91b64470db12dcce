#pragma once

#include <string>
#include <vector>

#include "server/world/Player.h"

namespace server {

// A coarse battle that no client fights: soldiers walk straight at their targets, a second at a time, and break the
// walls in their way; towers shoot the nearest. Traps, spells and heroes take no part.
struct Skirmish {
    struct Squad {
        int code = 0;
        int level = 1;
        int count = 0;
    };

    static Skirmish fight(const std::vector<Building>& town, const std::vector<Squad>& army);

    std::string record;               // as a client would write it, unpacked
    std::vector<uint64_t> destroyed;  // without walls
    std::vector<Cell> graves;
    int destruction = 0;  // percent
    int stars = 0;
};

}  // namespace server
