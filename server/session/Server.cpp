/*
 * Turns the bytes of game connections into requests, runs them against the world and answers those
 * that are refused or fail. receive() cuts the frames, handle() chooses between the login and the
 * feature handlers, and logIn() ties a player to a connection until leave() unties them. The
 * clients map leads from connection to player and the world's sessions lead back, so the two have
 * to change together. Web requests go through m_loop.call() before they touch the world.
 */
#include "server/session/Server.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "server/session/AllFeatures.h"
#include "server/session/Seeding.h"
#include "server/session/Session.h"
#include "server/world/Call.h"

namespace server {

namespace Log = engine::Log;

// Members are built in the order of their declaration, so the loop's callbacks refer to a world
// and a client map that do not exist yet when the loop is built. The web services need the port
// that listening returned, and are therefore added in the body.
Server::Server(const Options& options)
    : m_store(options.dataDir),
      m_features(allFeatures()),
      m_loop({.received = [this](ConnectionId connection, std::string_view bytes) { receive(connection, bytes); },
              .closed =
                  [this](ConnectionId connection) {
                      // leave() reads the player id from the client, so it has to run before the
                      // entry is erased.
                      leave(m_clients[connection]);
                      m_clients.erase(connection);
                  },
              .everySecond =
                  [this] {
                      // With a stepped clock, the "clock" command does the ticking when it changes
                      // the time.
                      if (!engine::Clock::isStepped()) tick();
                  }}),
      m_world(m_store, m_features,
              [this](ConnectionId connection, std::string_view bytes) { m_loop.send(connection, bytes); }),
      m_gamePort(m_loop.listen(options.port)) {
    addWebServices(m_features, options.dataDir, m_gamePort, options.language);
    m_world.rivalsAttack = !options.peaceful;
    m_world.promptsPlayers = !options.noPrompts;
    // Not run through attempt(), so a failure leaves the constructor instead of only being logged.
    m_world.transact([this] {
        if (m_world.players().empty()) seedWorld(m_world);
        m_features.started(m_world);
    });
    if (options.control) m_loop.readLines([this](const std::string& line) { answerCommand(line); });
    // Opened last, when the world is seeded and the services are in place. The answer starts as
    // unavailable and stays so unless serveWeb() replaces it.
    m_http.emplace(options.httpPort, [this](const HttpRequest& request) {
        HttpResponse response{.status = HttpResponse::kUnavailable};
        m_loop.call([&] { response = serveWeb(request); });
        return response;
    });
}

void Server::receive(ConnectionId connection, std::string_view bytes) {
    FrameCutter& cutter = m_clients[connection].cutter;
    cutter.append(bytes);
    try {
        // One read may hold several frames or only a part of one; the rest waits in the cutter for
        // the next bytes.
        while (true) {
            std::optional<Message> request = cutter.next();
            // Tested before the empty result, which would otherwise pass for a frame still waiting
            // for bytes.
            if (cutter.sawMalformed()) throw MalformedRequest{};
            if (!request) return;
            handle(connection, *request);
        }
    } catch (const MalformedRequest&) {
        Log::write("connection {} sent a malformed frame", connection);
        m_loop.close(connection);
    }
}

void Server::handle(ConnectionId connection, Message& request) {
    const MessageHead head = request.getHead();
    // Counts heartbeats and ignored requests too; the "count" command reads it.
    ++m_requestCounts[head.m_msgId];
    if (request.is(Request::Heartbeat)) {
        return m_loop.send(connection, wire::encode(reply::Heartbeat{}, head.m_seqId).enpacket());
    }

    // What goes back if the request is refused or fails. logIn() puts its own reply here, and
    // handlers reach it through the Call.
    Message refusal = wire::encode(reply::ServerTimeChecked{});
    int errorId = ErrorId::None;
    try {
        if (request.is(Request::Login)) return logIn(connection, request, refusal);
        const int playerId = m_clients[connection].playerId;
        const auto handler = m_features.requests.find(head.m_msgId);
        // Before a login the player id is 0, and such requests get no answer, only a line in the
        // log.
        if (playerId == 0 || handler == m_features.requests.end())
            return Log::write("request {} ignored", head.m_msgId);
        return m_world.transact([&] {
            Call call(m_world, m_world.edit(playerId), head.m_seqId, refusal);
            call.player.lastSeen = now();
            handler->second(call, request);
        });
    } catch (const Refusal& refused) {
        errorId = refused.errorId;
        Log::write("request {} refused with error {}", head.m_msgId, errorId);
    } catch (const std::exception& failure) {
        errorId = ErrorId::StorageFailure;
        Log::write("request {} failed: {}", head.m_msgId, failure.what());
        // A full disk has no room for the log either.
        std::fputs(fmt::format("walledtown-server: {}\n", failure.what()).c_str(), stderr);
    }
    // Keeps the refusal's message id but takes the request's sequence number, as the heartbeat's
    // answer does.
    refusal.setPacketHead({refusal.getHead().m_msgId, static_cast<int16_t>(errorId), head.m_seqId});
    m_loop.send(connection, refusal.enpacket());
}

void Server::logIn(ConnectionId connection, Message& request, Message& refusal) {
    const auto login = wire::decode<request::Login>(request);
    if (request.overrun()) throw MalformedRequest{};
    refusal = wire::encode(reply::Login{});
    const Player* known = m_world.findByAccount(login.account);
    // Comes before any session is ended, so a banned login displaces nobody.
    if (known && isBanned(*known)) {
        refusal = wire::encode(reply::Login{known->ban.until, known->ban.reason});
        throw Refusal{ErrorId::Banned};
    }

    // The newer login wins. The client that it displaced reconnects by itself, and must not win the account back.
    const Session* other = known ? m_world.session(*known) : nullptr;
    const bool takesOver = other && other->connection != connection;
    if (takesOver) {
        // If B displaces A with a fresh login, B's session has tookOver set, and A's automatic
        // relogin is refused here. A fresh login by A still wins.
        require(!(login.relogin && other->tookOver), ErrorId::PlayerOnline);
        m_loop.close(other->connection);
        // Clears the old client's player id now. When its connection is reported closed later,
        // leave() finds 0 and does not erase the new session.
        leave(m_clients[other->connection]);
    }
    leave(m_clients[connection]);

    int playerId = 0;
    m_world.transact([&] {
        Player& player = openAccount(m_world, login.account);
        playerId = player.id;
        startSession(m_world, player, {.connection = connection, .tookOver = takesOver && !login.relogin},
                     login.relogin);
    });
    // Set only after the transaction succeeds, so a refused account leaves the connection logged
    // out.
    m_clients[connection].playerId = playerId;
}

void Server::leave(Client& client) {
    // Taking the id out makes a second call for the same client do nothing.
    const int playerId = std::exchange(client.playerId, 0);
    if (playerId == 0) return;
    // Outside the transaction below, so the session is gone even if that fails.
    m_world.sessions().erase(playerId);
    attempt([&] {
        Player& player = m_world.edit(playerId);
        player.lastSeen = now();
        m_features.disconnected(m_world, player);
    });
}

void Server::tick() {
    attempt([this] {
        // edit() is called for its own effect on each player online; its result is not needed.
        for (const auto& [playerId, session] : m_world.sessions()) m_world.edit(playerId);
    });
}

HttpResponse Server::serveWeb(const HttpRequest& request) {
    HttpResponse response{.status = HttpResponse::kNotFound};
    for (const auto& service : m_features.web) {
        // The first service whose prefix matches decides: if it fails, no later one is tried.
        if (!request.path.starts_with(service.first)) continue;
        if (attempt([&] { response = service.second(m_world, request); })) return response;
        return {.status = HttpResponse::kUnavailable};
    }
    return response;
}

// Returns false after a refusal or a failure instead of throwing. serveWeb() turns that into an
// unavailable response, while leave() and tick() carry on.
bool Server::attempt(const std::function<void()>& work) {
    try {
        m_world.transact(work);
        return true;
    } catch (const Refusal& refused) {
        Log::write("a transaction was refused with error {}", refused.errorId);
    } catch (const std::exception& failure) {
        Log::write("a transaction failed: {}", failure.what());
    }
    return false;
}

}  // namespace server
