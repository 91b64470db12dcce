/*
 * Runs the game server as a child process and steers it over a socket pair that serves as the
 * child's standard input and output. start() spawns it and learns its ports from its first line;
 * after that, command() sends one line and blocks until one line comes back, so answers match
 * requests by order alone. stop() and kill() both end in reap(), which clears what belonged to the
 * process, while the data directory, the options and the clock stay for the next start.
 */
#include "support/game/LocalServer.h"

#include <fmt/core.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

std::filesystem::path makeTemporaryDir() {
    // mkdtemp writes the final name over the six X's, so it needs a string that it may change.
    std::string name = std::filesystem::temp_directory_path() / "walledtown-server-XXXXXX";
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a temporary directory");
    return name;
}

// Starts a program with one socket as its standard input and output.
int spawn(std::vector<std::string> arguments, int channel) {
    // The pointers lead into the strings of `arguments`, which live until the spawn has returned.
    // The null at the end is what marks the end of argv.
    std::vector<char*> pointers;
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The channel is close-on-exec, but its duplicates at 0 and 1 are not, so they survive into
    // the program. Standard error stays shared with the test, and everything from 3 up is closed,
    // so that the server holds none of the test's files or sockets.
    posix_spawn_file_actions_adddup2(&actions, channel, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, channel, STDOUT_FILENO);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t process = 0;
    const int error = posix_spawn(&process, pointers[0], &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::runtime_error("cannot start " + arguments[0]);
    return process;
}

// Whether a server could listen on the loopback port now, with the option that the server's own sockets take.
bool isFree(int port) {
    const int probe = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (probe < 0) return false;
    const int on = 1;
    // Without this option, old connections in TIME_WAIT could make a port look taken on which the
    // server could well listen.
    setsockopt(probe, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool free = bind(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(probe);
    return free;
}

}  // namespace

LocalServer::LocalServer(const Options& options)
    : m_options(options), m_dataDir(makeTemporaryDir()), m_clockMilliseconds(options.clockSeconds * 1000) {}

// Uses kill() and not stop(), which throws on a bad exit status. The process goes first, so that
// it cannot write into the directory while that is being removed.
LocalServer::~LocalServer() {
    kill();
    std::error_code ignored;
    std::filesystem::remove_all(m_dataDir, ignored);
}

void LocalServer::start() {
    constexpr auto kPatience = std::chrono::minutes(2);
    constexpr auto kPause = std::chrono::milliseconds(100);
    if (running()) return;
    // Port 0 lets the system choose; tryToStart() then puts the reported numbers into the same two
    // fields.
    if (!m_keepsPorts) m_gamePort = m_httpPort = 0;
    const auto portsAreFree = [this] { return isFree(m_gamePort) && isFree(m_httpPort); };
    const auto giveUp = std::chrono::steady_clock::now() + kPatience;
    while (true) {
        if (!m_keepsPorts || portsAreFree()) {
            if (tryToStart()) return;
            // A port may have been given away between the look and the server's start; any other failure is final.
            if (portsAreFree()) throw std::runtime_error("the server did not start on its ports");
        }
        if (std::chrono::steady_clock::now() > giveUp)
            throw std::runtime_error(fmt::format("ports {} and {} stayed taken", m_gamePort, m_httpPort));
        std::this_thread::sleep_for(kPause);
    }
}

bool LocalServer::tryToStart() {
    std::vector<std::string> arguments{program(),
                                       "--control",
                                       fmt::format("--data-dir={}", m_dataDir.string()),
                                       fmt::format("--port={}", m_gamePort),
                                       fmt::format("--http-port={}", m_httpPort),
                                       fmt::format("--clock={}", m_clockMilliseconds),
                                       fmt::format("--utc-offset={}", m_options.utcOffsetSeconds),
                                       fmt::format("--seed={}", m_options.seed),
                                       fmt::format("--lang={}", m_options.language)};
    if (!m_options.rivals) arguments.emplace_back("--peaceful");
    if (!m_options.prompts) arguments.emplace_back("--no-prompts");

    std::array<int, 2> ends{};
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0)
        throw std::runtime_error("no socket pair");
    m_channel = ends[0];
    m_process = spawn(std::move(arguments), ends[1]);
    // While the test held a copy of the server's end, the server's death would not show as end of
    // file, and readLine() would wait for ever.
    close(ends[1]);

    std::string line;
    try {
        line = readLine();
    } catch (const std::runtime_error&) {
        // It has said why on the standard error.
        reap();
        // Only kept ports are worth another try by start(); otherwise the failure goes straight to
        // the caller.
        if (m_keepsPorts) return false;
        throw;
    }
    if (std::sscanf(line.c_str(), "listening game=%d http=%d", &m_gamePort, &m_httpPort) != 2) {
        throw std::runtime_error("the server did not start: " + line);
    }
    return true;
}

void LocalServer::stop() {
    if (!running()) return;
    // Closing just the sending side gives the server an end of file on its input, while it can
    // still write. reap() then waits without a time limit, and its status is also nonzero when a
    // signal ended the server.
    shutdown(m_channel, SHUT_WR);
    if (const int status = reap(); status != 0) {
        throw std::runtime_error(fmt::format("the server ended with wait status {}", status));
    }
}

void LocalServer::kill() {
    if (!running()) return;
    ::kill(m_process, SIGKILL);
    reap();
}

void LocalServer::restart() {
    stop();
    start();
}

void LocalServer::setDiskFull(bool full) {
    rlimit limit{};
    // The starting values are the test process's own limits, so `full` = false gives the server
    // the test's soft limit. The hard limit is not lowered, since an unprivileged process could
    // not raise it again.
    getrlimit(RLIMIT_FSIZE, &limit);
    if (full) limit.rlim_cur = 0;
    if (prlimit(m_process, RLIMIT_FSIZE, &limit, nullptr) != 0)
        throw std::runtime_error("cannot limit the server's files");
}

std::string LocalServer::refusalToStart() const {
    const std::string line =
        fmt::format("'{}' --control --data-dir '{}' </dev/null 2>&1", program(), m_dataDir.string());
    std::FILE* output = popen(line.c_str(), "r");
    std::string said(4096, '\0');
    said.resize(std::fread(said.data(), 1, said.size(), output));
    // Only exit status 1 counts as a refusal; a server that ran and ended with 0 throws here too.
    // The text is cut at 4096 bytes.
    if (const int status = pclose(output); WEXITSTATUS(status) != 1) throw std::runtime_error("no refusal: " + said);
    return said;
}

int LocalServer::reap() {
    int status = 0;
    while (waitpid(m_process, &status, 0) < 0 && errno == EINTR) {
    }
    close(m_channel);
    m_process = 0;
    // A leftover piece of output would otherwise be read as the start of the next server's first
    // line.
    m_unread.clear();
    return status;
}

const char* LocalServer::program() {
    return WT_SERVER_PROGRAM;
}

std::string LocalServer::webAddress() const {
    return fmt::format("127.0.0.1:{}", m_httpPort);
}

void LocalServer::setClockMilliseconds(int64_t milliseconds) {
    // Kept even while no server runs, because tryToStart() passes it on: a restart goes on from
    // the last time set here, not from the one in the options.
    m_clockMilliseconds = milliseconds;
    if (running()) command(fmt::format("clock {}", milliseconds));
}

// Does nothing without a server, where dropConnections() would throw.
void LocalServer::sync() {
    if (running()) command("sync");
}

void LocalServer::dropConnections() {
    command("drop");
}

int LocalServer::requestCount(int messageId) {
    return std::stoi(command(fmt::format("count {}", messageId)));
}

// A line break between JSON tokens reaches the server as a space, which means the same there.
void LocalServer::patch(std::string_view account, std::string_view json) {
    command(fmt::format("patch {} {}", account, json));
}

uint64_t LocalServer::addBuilding(std::string_view account, int code, int level, int column, int row) {
    return std::stoull(command(fmt::format("build {} {} {} {} {}", account, code, level, column, row)));
}

void LocalServer::setLevel(std::string_view account, int code, int level) {
    command(fmt::format("level {} {} {}", account, code, level));
}

void LocalServer::generateTown(std::string_view account, int townHallLevel) {
    command(fmt::format("town {} {}", account, townHallLevel));
}

void LocalServer::ban(std::string_view account, int64_t until, std::string_view reason) {
    command(fmt::format("ban {} {} {}", account, until, reason));
}

void LocalServer::computerRaid(std::string_view account) {
    command(fmt::format("raid {}", account));
}

void LocalServer::arrangeOpponent(std::string_view account, std::string_view victimAccount) {
    command(fmt::format("opponent {} {}", account, victimAccount));
}

std::string LocalServer::player(std::string_view account) {
    return command(fmt::format("show {}", account));
}

std::string LocalServer::command(std::string_view line) {
    if (!running()) throw std::runtime_error("the server is not running");
    std::string text(line);
    // A line break inside would end the command early; the rest would count as a second one, and
    // its answer would be taken for that of the next call.
    std::ranges::replace(text, '\n', ' ');
    text += '\n';
    // send() may take only a part: if 5 of 12 bytes went, the next round sends the other 7.
    // MSG_NOSIGNAL makes a write to an ended server fail with an error, where SIGPIPE would by
    // default end the test process.
    for (std::string_view rest = text; !rest.empty();) {
        const ssize_t count = send(m_channel, rest.data(), rest.size(), MSG_NOSIGNAL);
        if (count < 0 && errno != EINTR) throw std::runtime_error("the server has ended");
        if (count > 0) rest.remove_prefix(count);
    }
    constexpr std::string_view kOk = "ok ";
    const std::string answer = readLine();
    // The blank belongs to the mark: "ok " gives an empty result, while a bare "ok" counts as a
    // failure.
    if (!answer.starts_with(kOk)) throw std::runtime_error(fmt::format("'{}' failed: {}", line, answer));
    return answer.substr(kOk.size());
}

std::string LocalServer::readLine() {
    size_t end = 0;
    // One read may bring half a line or several. Of "ok 3\nok", "ok 3" is returned and "ok" waits
    // in m_unread for its rest. The search comes before the read, which would block if the whole
    // line were already here.
    while ((end = m_unread.find('\n')) == std::string::npos) {
        std::array<char, 16384> buffer;
        const ssize_t count = read(m_channel, buffer.data(), buffer.size());
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) throw std::runtime_error("the server has ended");
        m_unread.append(buffer.data(), count);
    }
    const std::string line = m_unread.substr(0, end);
    m_unread.erase(0, end + 1);
    return line;
}
