#pragma once

#include <functional>
#include <map>

#include "net/Database.h"
#include "net/wire/Codec.h"
#include "net/wire/Replies.h"
#include "pub/Engine.h"

class MainUILayer;

// What the reply handlers share. Each topic's file ends with the table of its handlers.
namespace replies {

using Handlers = std::map<Reply, std::function<void(Message&)>>;

Handlers sessionHandlers();
Handlers townHandlers();
Handlers warHandlers();
Handlers heroHandlers();
Handlers socialHandlers();

// A table row for a handler; the type of its first parameter tells which reply it takes.
template <class Body>
Handlers::value_type on(void (*handler)(const Body&)) {
    return {Body::kId, [handler](Message& message) { handler(wire::decode<Body>(message)); }};
}
template <class Body>
Handlers::value_type on(void (*handler)(const Body&, const MessageHead&)) {
    return {Body::kId, [handler](Message& message) { handler(wire::decode<Body>(message), message.getHead()); }};
}
// A table row for a reply that only replaces one of Database's lists.
template <class Body>
Handlers::value_type replaces(decltype(Body::items) Database::*list) {
    return {Body::kId,
            [list](Message& message) { Database::getInstance()->*list = wire::decode<Body>(message).items; }};
}

inline Database& database() {
    return *Database::getInstance();
}
int serverTime();
// Seconds from now to a server time that a reply carries; as far off as an int can say, however far it is.
int secondsUntil(int64_t moment);
void reachLoadState(int state);
// Keeps the reply's id in Vars, and its error if it has one, for prompts and screens to read.
void recordOutcome(const MessageHead& head);

// Posts the callback of the request that this reply answers. Its sender is its target, or else the top layer.
void runCallback(const MessageHead& head, Payload payload = {});
void dropCallback(const MessageHead& head);
// A copy of the last building record; an empty record when there is none.
_BuildingDtoData lastBuilding();

// Null before the main scene has been made.
MainUILayer* hud();
// Runs in the next frame, when the replies that arrived together have all been applied. Nothing without a HUD.
void postToHud(std::function<void(MainUILayer&)> refresh);
// The same, but only once the town has been loaded.
void postToHudInGame(std::function<void(MainUILayer&)> refresh);

}  // namespace replies
