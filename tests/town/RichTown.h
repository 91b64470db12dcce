#pragma once

#include "support/game/WireClient.h"

// A wire-level test in a town past the guide, at town hall 8 with level-8 storages, holding plenty of everything.
class RichTown : public ServerTest {
protected:
    static constexpr int kRich = 20'000;

    RichTown() {
        server.finishGuide("ann");
        server.setLevel("ann", Code::TownHall, 8);
        server.addBuilding("ann", Code::SilverStorage, 8, 10, 10);
        server.addBuilding("ann", Code::FoodStorage, 8, 10, 14);
        server.patch("ann", fmt::format(R"({{"silver": {0}, "food": {0}, "gold": {0}}})", kRich));
    }

    static int silverCapacity() { return 1000 + row(Code::SilverStorage, 8).maxStoredGold; }

    WireClient client{server, "ann"};
};

// Stages a town past the guide at town hall 12, with level-14 storages, holding `stock` of silver, food and yuanbao,
// for a player who began long ago (so no newcomer's speed-up counts).
inline void stageGrownTown(LocalServer& server, int stock) {
    server.finishGuide("ann");
    server.setLevel("ann", Code::TownHall, 12);
    server.addBuilding("ann", Code::FoodStorage, 14);
    server.addBuilding("ann", Code::SilverStorage, 14);
    server.patch("ann", fmt::format(R"({{"createdAt": 1, "silver": {0}, "food": {0}, "gold": {0}}})", stock));
}
