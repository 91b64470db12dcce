#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "net/wire/Codec.h"
#include "server/io/HttpServer.h"
#include "server/world/Event.h"

struct PlayerDto;
struct ShopInfoStructure;

namespace server {

class Call;
class World;
struct Player;

// Thrown for a request that ends before its fields do; the connection is closed.
struct MalformedRequest {};

struct Payment {
    const ShopInfoStructure& goods;
    int gold;                    // already credited
    std::vector<Message> gifts;  // pushed after the recharge state and before the receipt
};

// Functions that run in the order they were added.
template <class... Args>
class Hooks {
public:
    void add(std::function<void(Args...)> hook) { m_hooks.push_back(std::move(hook)); }
    void operator()(Args... args) const {
        for (const auto& hook : m_hooks) hook(args...);
    }

private:
    std::vector<std::function<void(Args...)>> m_hooks;
};

// What the server does. Each feature adds its requests, state messages and hooks here from a function of its own,
// which session/AllFeatures.cpp calls. Everything added runs on the server's one thread, inside a transaction.
struct Features {
    // Handles the request whose body the function takes:  void sell(Call&, const request::SellBuilding&);
    template <class Body>
    void on(void (*handler)(Call&, const Body&)) {
        requests[static_cast<int>(Body::kId)] = [handler](Call& call, Message& message) {
            const auto body = wire::decode<Body>(message);
            if (message.overrun()) throw MalformedRequest{};
            handler(call, body);
        };
    }

    // Supplies the state message that the function returns:  reply::Troops troops(World&, Player&);
    // session/Session.cpp lists those that a login and a reload send, and World::pushState sends one at any time.
    template <class Body>
    void state(Body (*describe)(World&, Player&)) {
        states[Body::kId] = [describe](World& world, Player& player) {
            return std::vector{wire::encode(describe(world, player))};
        };
    }
    // Likewise for a state that may take several messages, which the client adds together.
    void state(Reply id, std::vector<Message> (*describe)(World&, Player&)) { states[id] = describe; }

    std::map<int, std::function<void(Call&, Message&)>> requests;
    std::map<Reply, std::function<std::vector<Message>(World&, Player&)>> states;
    // Web services by the start of their path.
    std::map<std::string, std::function<HttpResponse(World&, const HttpRequest&)>> web;
    // Commands of the control channel that take an account; the stream holds the rest of the line.
    std::map<std::string, std::function<std::string(World&, Player&, std::istream&)>> commands;

    using PlayerHooks = Hooks<World&, Player&>;
    PlayerHooks created;         // a new account, with its first town
    PlayerHooks computerSeeded;  // in a new database, with town, army and heroes
    PlayerHooks veteranSeeded;   // likewise, after all computer players
    Hooks<World&> started;       // at every start of the server
    PlayerHooks loggingIn;       // before the state messages of a full login; `lastSeen` is still the last visit
    PlayerHooks reloading;       // before the state messages of a reload, and of a full login too
    PlayerHooks sentState;       // after either
    PlayerHooks disconnected;
    // Before a player is touched, and every second while online. Any amount of time may have passed.
    PlayerHooks timePassed;
    // Just before `timePassed`, once however many days have passed; `Player::day` is still the old one.
    PlayerHooks newDay;
    Hooks<World&, Player&, PlayerDto&> playerRecord;  // fills a feature's fields of the player reply
    Hooks<World&, Player&, Payment&> paid;
    Hooks<World&, Player&, const Event&> happened;
};

}  // namespace server
