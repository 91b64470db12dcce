#pragma once

#include "net/wire/Replies.h"
#include "net/wire/Requests.h"
#include "server/world/Refusal.h"
#include "server/world/World.h"

namespace server {

// One request of a logged-in player, while it is handled.
class Call {
public:
    Call(World& world, Player& player, int32_t seqId, Message& refusal)
        : world(world), player(player), m_seqId(seqId), m_refusal(refusal) {}

    template <class Body>
    void reply(const Body& body) {
        world.send(player, wire::encode(body, m_seqId));
    }
    void replyState(Reply id) { world.pushState(player, id, m_seqId); }

    // The reply that carries the error id if the request is refused from here on. A request whose reply the client
    // waits for must name it first; for any other, the error travels on a reply that has no effect of its own.
    template <class Body>
    void ifRefused(const Body& body) {
        m_refusal = wire::encode(body);
    }

    // Refuses the request when the player has no such building, or (given a code) when it is of another kind.
    Building& building(uint64_t id, int code = 0) const {
        Building* found = player.findBuilding(id);
        require(found && (code == 0 || found->code == code), ErrorId::BadBuildingId);
        return *found;
    }

    World& world;
    Player& player;

private:
    int32_t m_seqId;
    Message& m_refusal;
};

}  // namespace server
