#pragma once

#include "Sandbox.h"
#include "server/session/AllFeatures.h"
#include "server/session/Seeding.h"
#include "server/store/Store.h"
#include "server/web/WebServices.h"
#include "server/world/World.h"

namespace server {

// A new server's world, with all its features, and the veteran online. The first byte of a request fuzzer's input
// picks a game request in the order of their ids, then the login, then a web service in the order of their paths.
struct SeededWorld : Sandbox {
    SeededWorld() {
        const auto dataDir = engine::Files::writableDir();
        addWebServices(features, dataDir, 1);
        world.transact([this] {
            seedWorld(world);
            features.started(world);
        });
        world.sessions()[playerId()] = {.connection = 1};
    }

    size_t handlerCount() const { return features.requests.size() + 1 + features.web.size(); }
    int playerId() const { return world.findByAccount("veteran")->id; }

    Store store{engine::Files::writableDir()};
    Features features = allFeatures();
    World world{store, features, [](ConnectionId, std::string_view) {}};
};

}  // namespace server
