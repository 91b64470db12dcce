// The server's request handlers, for the veteran's account. The first byte picks the request, and the second may put
// one of the player's own ids at the head of the body, which chance would never hit.
#include "Sandbox.h"
#include "data/tables/Infos.h"
#include "server/session/AllFeatures.h"
#include "server/session/Seeding.h"
#include "server/store/Store.h"
#include "server/world/Call.h"

using namespace server;

namespace {

struct Undo {};

struct SeededWorld : Sandbox {
    SeededWorld() {
        infos().load();
        world.transact([this] {
            seedWorld(world);
            features.started(world);
        });
        world.sessions()[playerId()] = {.connection = 1};
    }

    int playerId() const { return world.findByAccount("veteran")->id; }

    Store store{engine::Files::writableDir()};
    Features features = allFeatures();
    World world{store, features, [](ConnectionId, std::string_view) {}};
};

std::string ownId(const Player& player, unsigned char choice) {
    constexpr int kFirstHero = 200;
    if (choice < 64) return {};
    const uint64_t id = choice < kFirstHero ? player.buildings[choice % player.buildings.size()].id
                                            : player.heroes[choice % player.heroes.size()].id;
    return {reinterpret_cast<const char*>(&id), sizeof id};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    static SeededWorld seeded;
    if (size < 2) return 0;
    World& world = seeded.world;
    const auto& handlers = seeded.features.requests;
    const auto& [id, handler] = *std::next(handlers.begin(), static_cast<unsigned char>(data[0]) % handlers.size());
    try {
        world.transact([&] {
            Message refusal;
            Call call(world, world.edit(seeded.playerId()), 1, refusal);
            Message request({static_cast<uint16_t>(id)}, ownId(call.player, data[1]) + std::string(data + 2, size - 2));
            handler(call, request);
            throw Undo{};  // so that every input meets the same world
        });
    } catch (const Undo&) {
    } catch (const Refusal&) {
    } catch (const MalformedRequest&) {
    }
    return 0;
}
