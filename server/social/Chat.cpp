// The one public chat room.
#include "server/session/AllFeatures.h"
#include "server/store/Json.h"
#include "server/store/Store.h"
#include "server/world/Call.h"

namespace server {
namespace {

constexpr const char* kDocument = "chat";
constexpr size_t kLinesKept = 50;
constexpr size_t kLongestLine = 100;  // bytes

struct Line {
    int playerId = 0;
    int time = 0;
    std::string name;
    std::string text;

    STORED_FIELDS(playerId, time, name, text)
};

struct Room {
    std::vector<Line> lines;

    STORED_FIELDS(lines)
};

// A store with no chat document yet reads as "{}", which gives a room without lines.
Room loadRoom(World& world) {
    return Json::to<Room>(world.store.get(kDocument, 0).value_or("{}"));
}

// The sender is whoever holds the connection, whatever the request says.
void say(Call& call, const request::Chat& said) {
    // The limit counts bytes, so a letter that takes three bytes in UTF-8 uses up three of the
    // hundred. A refused line is dropped without an answer.
    if (said.text.empty() || said.text.size() > kLongestLine || !Json::isText(said.text)) return;
    // The name is kept with the line, so the history shows the name the sender had when speaking.
    const Line line{call.player.id, now(), call.player.shownName(), said.text};
    Room room = loadRoom(call.world);
    room.lines.push_back(line);
    // One line is added per call, so dropping one is enough: the 51st pushes out the oldest.
    if (room.lines.size() > kLinesKept) room.lines.erase(room.lines.begin());
    call.world.store.put(kDocument, 0, Json::from(room));
    for (const auto& [id, session] : call.world.sessions()) {
        // The sender is skipped and gets no echo of the line.
        if (id != line.playerId)
            call.world.push(*call.world.find(id), reply::Chat{line.playerId, line.name, line.text});
    }
}

void history(Call& call, const request::ChatHistory&) {
    reply::ChatHistory history;
    for (const Line& line : loadRoom(call.world).lines)
        history.items.push_back({line.playerId, line.time, line.name, line.text});
    call.reply(history);
}

}  // namespace

void addChat(Features& features) {
    features.on(say);
    features.on(history);
}

}  // namespace server
