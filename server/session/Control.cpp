// The control channel: one command to a line of the standard input, each answered by one line that starts with "ok"
// or "error". It is how tests move the clock and stage players without a way in from the network.
#include <cstdio>
#include <sstream>

#include "engine/base/Clock.h"
#include "server/session/AllFeatures.h"
#include "server/session/Seeding.h"
#include "server/session/Server.h"
#include "server/store/Json.h"
#include "server/town/Layout.h"
#include "server/world/Economy.h"
#include "server/world/Refusal.h"

namespace server {
namespace {

template <class Value = int>
Value next(std::istream& line) {
    Value value{};
    if (!(line >> value)) throw std::invalid_argument("an argument is missing");
    return value;
}

std::string rest(std::istream& line) {
    std::string text;
    std::getline(line >> std::ws, text);
    return text;
}

// show ACCOUNT
std::string show(World&, Player& player, std::istream&) {
    return Json::from(player);
}

// patch ACCOUNT JSON
std::string patch(World&, Player& player, std::istream& line) {
    const int stamina = player.stamina;
    player = Json::to<Player>(Json::patched(Json::from(player), rest(line)));
    if (player.stamina != stamina) {
        player.staminaFullTime = 0;
        changeStamina(player, 0);
    }
    for (Hero& hero : player.heroes) {
        if (hero.id == 0) hero.id = player.newId();
    }
    return {};
}

// build ACCOUNT CODE LEVEL COLUMN ROW, with a negative column for any free place
std::string build(World&, Player& player, std::istream& line) {
    Building building = finishedBuilding(next(line), 1);
    building.level = next(line);
    building.column = next(line);
    building.row = next(line);
    if (building.column < 0) require(findPlace(building, player.buildings), ErrorId::NoSpace);
    return std::to_string(player.add(building).id);
}

// level ACCOUNT CODE LEVEL
std::string level(World&, Player& player, std::istream& line) {
    const int code = next(line);
    const int newLevel = next(line);
    for (Building& building : player.buildings) {
        if (building.code == code) building.level = newLevel;
    }
    return {};
}

// town ACCOUNT TOWN-HALL-LEVEL
std::string town(World&, Player& player, std::istream& line) {
    giveTown(player, layOutTown(typicalBuildings(next(line)), player.id));
    return {};
}

// ban ACCOUNT UNTIL REASON
std::string ban(World&, Player& player, std::istream& line) {
    player.ban = {.active = true, .until = next(line), .reason = rest(line)};
    return {};
}

}  // namespace

void addStagingCommands(Features& features) {
    features.commands.insert(
        {{"show", show}, {"patch", patch}, {"build", build}, {"level", level}, {"town", town}, {"ban", ban}});
}

void Server::answerCommand(const std::string& line) {
    std::string answer;
    try {
        m_loop.drain();
        answer = "ok " + runCommand(line);
    } catch (const Refusal& refused) {
        answer = fmt::format("error {}", refused.errorId);
    } catch (const std::exception& failure) {
        answer = fmt::format("error {}", failure.what());
    }
    std::puts(answer.c_str());
    std::fflush(stdout);
}

std::string Server::runCommand(const std::string& line) {
    std::istringstream words(line);
    const auto name = next<std::string>(words);
    std::string answer;
    if (name == "clock") {
        const int before = now();
        engine::Clock::set(next<int64_t>(words) * 1000);
        if (now() != before) tick();
    } else if (name == "count") {
        answer = std::to_string(m_requestCounts[next(words)]);
    } else if (name == "drop") {
        for (const auto& [connection, client] : m_clients) m_loop.close(connection);
        m_loop.drain();
    } else if (const auto command = m_features.commands.find(name); command != m_features.commands.end()) {
        m_world.transact(
            [&] { answer = command->second(m_world, openAccount(m_world, next<std::string>(words)), words); });
    } else if (name != "sync") {
        throw std::invalid_argument("unknown command");
    }
    return answer;
}

}  // namespace server
