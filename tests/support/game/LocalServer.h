#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

// The real server as a child process, on a temporary directory and a clock that only the test moves.
// Each command first lets the server handle all that its clients have written, and returns once it is carried out and
// every resulting message is written. A command that fails throws std::runtime_error.
class LocalServer {
public:
    struct Options {
        int64_t clockSeconds = 1'718'762'400;  // Wednesday 19 June 2024, 10:00 in UTC+8
        int utcOffsetSeconds = 8 * 3600;
        uint64_t seed = 1;
        // Whether computer players attack of their own accord; `computerRaid` works either way.
        bool rivals = false;
        // Whether there are tasks and chance black markets, whose windows open in the middle of play.
        bool prompts = false;
        // Of what the server writes, "zh" or "en".
        std::string language = "zh";
    };

    LocalServer() : LocalServer(Options{}) {}
    explicit LocalServer(const Options& options);
    LocalServer(const LocalServer&) = delete;
    ~LocalServer();

    // A later start keeps the directory and the clock, and takes new ports unless they are kept.
    void start();
    // For a client that holds the ports across a restart, as the game does: a later start waits until they are free,
    // since another server, started meanwhile on any free port, may have been given one of them.
    void keepPorts() { m_keepsPorts = true; }
    // Lets the server end by itself; throws if it did not end cleanly.
    void stop();
    void kill();
    void restart();
    // While set, the running server can write to no file.
    void setDiskFull(bool full);
    // Runs a further server on the same directory, which is to refuse to start, and returns its complaint.
    std::string refusalToStart() const;
    bool running() const { return m_process > 0; }
    const std::string& language() const { return m_options.language; }
    // For the next start.
    void setLanguage(std::string language) { m_options.language = std::move(language); }

    static const char* program();
    int gamePort() const { return m_gamePort; }
    int httpPort() const { return m_httpPort; }
    // "127.0.0.1:port" of the web services.
    std::string webAddress() const;
    const std::filesystem::path& dataDir() const { return m_dataDir; }

    // The clock may also be moved while the server is down.
    void setClock(int64_t seconds) { setClockMilliseconds(seconds * 1000); }
    void setClockMilliseconds(int64_t milliseconds);
    void advance(int64_t seconds) { setClockMilliseconds(m_clockMilliseconds + seconds * 1000); }
    int64_t now() const { return m_clockMilliseconds / 1000; }
    void sync();
    // Ends every game connection, as a network failure would.
    void dropConnections();
    // How many requests with this message id the server has handled since it started.
    int requestCount(int messageId);

    // These create the account if need be. A client that is logged in sees their effect at its next login or reload.

    // Changes the stored player (server/world/Player.h names the fields) by a JSON merge patch, such as
    // {"silver": 5, "troops": {"21000": 20}}, or by a JSON patch (an array of operations).
    void patch(std::string_view account, std::string_view json);
    // A new account starts in the beginner guide, which spares it raids and tops up its stocks.
    void finishGuide(std::string_view account) { patch(account, R"({"guide": {"finished": true}})"); }
    // Adds a finished building, at a free place unless a cell is given, and returns its id.
    uint64_t addBuilding(std::string_view account, int code, int level, int column = -1, int row = -1);
    // Sets the level of every building of a code.
    void setLevel(std::string_view account, int code, int level);
    // Replaces the town by a generated one of a town-hall level.
    void generateTown(std::string_view account, int townHallLevel);
    // `until` is a server time, -1 for ever, or 0 for undecided.
    void ban(std::string_view account, int64_t until, std::string_view reason);
    // Lets a computer player raid the town now, leaving an unseen report.
    void computerRaid(std::string_view account);
    // Makes the account's next search find this town (the computer players are "computer1" to "computer54").
    void arrangeOpponent(std::string_view account, std::string_view victimAccount);
    // The stored player as JSON; zero and empty fields are left out.
    std::string player(std::string_view account);

    // Any line of the control channel (server/session/Control.cpp); returns what follows "ok".
    std::string command(std::string_view line);

private:
    std::string readLine();
    int reap();
    // False when the server ended before it listened.
    bool tryToStart();

    Options m_options;
    std::filesystem::path m_dataDir;
    int64_t m_clockMilliseconds;
    int m_process = 0;
    int m_channel = -1;
    int m_gamePort = 0;
    int m_httpPort = 0;
    bool m_keepsPorts = false;
    std::string m_unread;
};
