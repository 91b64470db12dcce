// The server's handlers of game requests, of the login and of the web services, for the veteran's account. The first
// byte picks the handler. For a game request the second may put one of the player's own ids at the head of the body,
// which chance would never hit; a web request is a line of its path and then lines of name=value.
#include "SeededWorld.h"
#include "data/rules/StringUtil.h"
#include "server/session/Seeding.h"
#include "server/session/Session.h"
#include "server/world/Call.h"

using namespace server;

namespace {

struct Undo {};

std::string ownId(const Player& player, unsigned char choice) {
    constexpr int kFirstHero = 200;
    if (choice < 64) return {};
    const uint64_t id = choice < kFirstHero ? player.buildings[choice % player.buildings.size()].id
                                            : player.heroes[choice % player.heroes.size()].id;
    return {reinterpret_cast<const char*>(&id), sizeof id};
}

// Every input meets the same world.
void undone(World& world, const std::function<void()>& work) {
    try {
        world.transact([&] {
            work();
            throw Undo{};
        });
    } catch (const Undo&) {
    } catch (const Refusal&) {
    } catch (const MalformedRequest&) {
    }
}

void gameRequest(SeededWorld& seeded, int id, const std::function<void(Call&, Message&)>& handler,
                 std::string_view body) {
    World& world = seeded.world;
    undone(world, [&] {
        Message refusal;
        Call call(world, world.edit(seeded.playerId()), 1, refusal);
        Message request({static_cast<uint16_t>(id)}, ownId(call.player, body[0]) + std::string(body.substr(1)));
        handler(call, request);
    });
}

// As the server takes one: a new account, the veteran's again, or a reconnection.
void login(World& world, std::string_view body) {
    Message message({static_cast<uint16_t>(Request::Login)}, body);
    const auto request = wire::decode<request::Login>(message);
    if (message.overrun()) return;
    undone(world, [&] {
        constexpr ConnectionId kConnection = 2;
        Player& player = openAccount(world, request.account);
        startSession(world, player, {.connection = kConnection}, request.relogin != 0);
    });
}

void webRequest(World& world, const std::string& start, const auto& service, std::string_view text) {
    const std::vector<std::string> lines = StringUtil::split(std::string(text), "\n");
    HttpRequest request{.path = start + (lines.empty() ? "" : lines[0])};
    for (size_t i = 1; i < lines.size(); ++i) {
        const size_t equals = lines[i].find('=');
        request.fields[lines[i].substr(0, equals)] = equals == std::string::npos ? "" : lines[i].substr(equals + 1);
    }
    undone(world, [&] { service(world, request); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    static SeededWorld seeded;
    if (size < 2) return 0;
    const auto& requests = seeded.features.requests;
    const auto& web = seeded.features.web;
    const size_t choice = static_cast<unsigned char>(data[0]) % seeded.handlerCount();
    const std::string_view rest(data + 1, size - 1);
    if (choice < requests.size()) {
        const auto& [id, handler] = *std::next(requests.begin(), static_cast<std::ptrdiff_t>(choice));
        gameRequest(seeded, id, handler, rest);
    } else if (choice == requests.size()) {
        login(seeded.world, rest);
    } else {
        const auto& [start, service] =
            *std::next(web.begin(), static_cast<std::ptrdiff_t>(choice - requests.size() - 1));
        webRequest(seeded.world, start, service, rest);
    }
    return 0;
}
