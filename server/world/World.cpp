/*
 * Holds all players in memory and changes them in transactions that keep memory, store and clients
 * in step. Editing or adding a player notes the id, and sending only queues bytes. When the work
 * succeeds, the noted players are written and committed, and then the queue goes to the sender;
 * when it throws, the noted players are read back from the store and the queue is dropped.
 */
#include "server/world/World.h"

#include <algorithm>

#include "net/wire/FrameCutter.h"
#include "server/store/Json.h"
#include "server/store/Store.h"

namespace server {
namespace {

constexpr std::string_view kPlayerKind = "player";
constexpr int kFirstPlayerId = 1001;

}  // namespace

World::World(Store& store, const Features& features, Sender sender)
    : store(store), features(features), m_sender(std::move(sender)) {
    // A document that cannot be read is reported and passed over, so that one damaged player does
    // not keep the others from loading.
    for (const std::string& document : store.all(kPlayerKind)) {
        try {
            auto player = Json::to<Player>(document);
            m_players[player.id] = std::move(player);
        } catch (const std::exception&) {
            store.reportDamage();
        }
    }
}

void World::transact(const std::function<void()>& work) {
    // Sessions are not in the store, so a rollback can only bring them back from this copy.
    const auto sessionsBefore = m_sessions;
    store.begin();
    try {
        work();
        saveEdited();
        store.commit();
    } catch (...) {
        store.rollback();
        // Must follow the rollback, because it rereads the documents as they were before the
        // transaction.
        restoreEdited();
        m_sessions = sessionsBefore;
        m_outbox.clear();
        throw;
    }
    m_edited.clear();
    // The outbox is emptied before the first send, so a sender that queues more does not alter the
    // list being walked.
    for (const auto& [connection, bytes] : std::exchange(m_outbox, {})) m_sender(connection, bytes);
}

void World::saveEdited() {
    for (const int id : m_edited) {
        const std::string document = Json::from(m_players.at(id));
        // A player who was edited but came out the same is not written again.
        if (document != store.get(kPlayerKind, id)) store.put(kPlayerKind, id, document);
    }
}

void World::restoreEdited() {
    for (const int id : std::exchange(m_edited, {})) {
        if (const auto document = store.get(kPlayerKind, id)) {
            m_players[id] = Json::to<Player>(*document);
        } else {
            // No document means that the failed transaction had added this player.
            m_players.erase(id);
        }
    }
}

const Player* World::find(int id) const {
    const auto found = m_players.find(id);
    return found == m_players.end() ? nullptr : &found->second;
}

const Player* World::findByAccount(std::string_view account) const {
    for (const auto& [id, player] : m_players) {
        if (player.account == account) return &player;
    }
    return nullptr;
}

const Player* World::findByName(std::string_view shownName) const {
    for (const auto& [id, player] : m_players) {
        if (player.shownName() == shownName) return &player;
    }
    return nullptr;
}

Player& World::edit(int id) {
    Player& player = m_players.at(id);
    if (std::ranges::find(m_edited, id) == m_edited.end()) {
        // Noted before time passes, so that a feature which edits the same player from within
        // passTime does not start it again. Later edits in the transaction skip it too.
        m_edited.push_back(id);
        passTime(player);
    }
    return player;
}

Player& World::addPlayer(std::string account) {
    // The map is ordered by id, so its last key is the highest: after 1001 and 1005 comes 1006.
    const int id = m_players.empty() ? kFirstPlayerId : m_players.rbegin()->first + 1;
    m_edited.push_back(id);
    Player& player = m_players[id];
    player.id = id;
    player.account = std::move(account);
    player.createdAt = player.lastSeen = player.obstaclesGrownAt = now();
    player.day = timeOfDay(now());
    return player;
}

void World::passTime(Player& player) {
    if (const int today = timeOfDay(now()); today > player.day) {
        // Runs while the player still carries the old day. An absence of several days brings one
        // call, not one for each day.
        features.newDay(*this, player);
        player.day = today;
    }
    features.timePassed(*this, player);
}

Session* World::session(const Player& player) {
    const auto found = m_sessions.find(player.id);
    return found == m_sessions.end() ? nullptr : &found->second;
}

void World::pushState(Player& player, Reply id, int32_t seqId) {
    if (!session(player)) return;
    for (Message& message : features.states.at(id)(*this, player)) {
        MessageHead head = message.getHead();
        head.m_seqId = seqId;
        message.setPacketHead(head);
        send(player, message);
    }
}

void World::send(const Player& player, const Message& message) {
    if (const Session* online = session(player)) send(online->connection, message);
}

void World::send(ConnectionId connection, const Message& message) {
    const std::string bytes = message.enpacket();
    if (bytes.size() > FrameCutter::kMaxFrameSize) {
        throw std::length_error(fmt::format("message {} does not fit a client's buffer", message.getHead().m_msgId));
    }
    // Only neighbouring messages to one connection are joined, which keeps the overall order:
    // messages for A, A, B, A leave as three sends.
    if (m_outbox.empty() || m_outbox.back().first != connection) m_outbox.emplace_back(connection, "");
    m_outbox.back().second += bytes;
}

}  // namespace server
