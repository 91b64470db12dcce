#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "server/io/EventLoop.h"
#include "server/world/Calendar.h"
#include "server/world/Features.h"
#include "server/world/Player.h"

namespace server {

class Store;

// Of this server, in the server list and the rankings.
inline constexpr int kServerNumber = 1;

// A logged-in connection.
struct Session {
    ConnectionId connection = 0;
    bool tookOver = false;        // from another connection of the same account
    bool waitingOutRaid = false;  // the client shows the under-attack panel
    bool reportsDue = false;      // that raid has ended, and its report follows the next reload
};

// All players, and the transaction in which they change. Messages leave only once it is committed.
class World {
public:
    using Sender = std::function<void(ConnectionId, std::string_view bytes)>;

    World(Store& store, const Features& features, Sender sender);

    // Runs `work`, stores every player it edited and sends its messages. If it throws, nothing has happened.
    void transact(const std::function<void()>& work);

    // As last edited: time has not passed for those who are away.
    const std::map<int, Player>& players() const { return m_players; }
    const Player* find(int id) const;
    const Player* findByAccount(std::string_view account) const;
    const Player* findByName(std::string_view shownName) const;
    // A player brought up to the present, to be stored when the transaction ends. Throws for an unknown id.
    Player& edit(int id);
    Player& addPlayer(std::string account);
    void passTime(Player& player);

    // Null while the player is away.
    Session* session(const Player& player);
    std::map<int, Session>& sessions() { return m_sessions; }

    // All of these do nothing while the player is away.
    template <class Body>
    void push(const Player& player, const Body& body) {
        send(player, wire::encode(body));
    }
    void pushState(Player& player, Reply id, int32_t seqId = 0);
    void send(const Player& player, const Message& message);
    void send(ConnectionId connection, const Message& message);

    void emit(Player& player, const Event& event) { features.happened(*this, player, event); }

    // For documents that belong to no one player (see store/Json.h).
    Store& store;
    const Features& features;
    // Whether computer players attack of their own accord.
    bool rivalsAttack = true;
    // Whether players are set tasks and come upon black markets, both of which open windows unasked.
    bool promptsPlayers = true;

private:
    void saveEdited();
    void restoreEdited();

    Sender m_sender;
    std::map<int, Player> m_players;
    std::map<int, Session> m_sessions;
    std::vector<int> m_edited;
    std::vector<std::pair<ConnectionId, std::string>> m_outbox;
};

}  // namespace server
