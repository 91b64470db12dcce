#pragma once

#include <filesystem>
#include <map>
#include <optional>

#include "net/wire/FrameCutter.h"
#include "server/io/EventLoop.h"
#include "server/io/HttpServer.h"
#include "server/store/Store.h"
#include "server/web/WebServices.h"
#include "server/world/World.h"

namespace server {

// The whole server: it cuts frames from the connections, runs each request as a transaction, and serves the web.
class Server {
public:
    struct Options {
        std::filesystem::path dataDir;
        int port = 0;
        int httpPort = 0;
        bool control = false;
        bool peaceful = false;
        bool noPrompts = false;  // no tasks, and no black markets by chance
        // Of what the server writes; a world keeps the names of the players that it was seeded with.
        Language language = Language::Chinese;
    };

    // Opens the database, seeds a new one and starts listening. Throws when any of that fails.
    explicit Server(const Options& options);

    int gamePort() const { return m_gamePort; }
    int httpPort() const { return m_http->port(); }
    void run() { m_loop.run(); }

private:
    struct Client {
        static constexpr size_t kMaxRequestSize = 1 << 20;

        FrameCutter cutter{kMaxRequestSize};
        int playerId = 0;
    };

    void receive(ConnectionId connection, std::string_view bytes);
    void handle(ConnectionId connection, Message& request);
    void logIn(ConnectionId connection, Message& request, Message& refusal);
    void leave(Client& client);
    void tick();
    HttpResponse serveWeb(const HttpRequest& request);
    // A transaction that no client waits for: a failure is logged.
    bool attempt(const std::function<void()>& work);

    // Control.cpp
    void answerCommand(const std::string& line);
    std::string runCommand(const std::string& line);

    Store m_store;
    Features m_features;
    EventLoop m_loop;
    World m_world;
    std::map<ConnectionId, Client> m_clients;
    std::map<int, int> m_requestCounts;
    int m_gamePort;
    std::optional<HttpServer> m_http;
};

}  // namespace server
