/*
 * Reads the command line, builds the game server and runs it until it stops. Option callbacks set
 * the clock, time zone and random seed during parsing, before the server is built. The ports are
 * announced on standard output once the server exists, and a standard exception leads to a message
 * on standard error and exit code 1.
 */
#include <signal.h>
#include <sys/prctl.h>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "server/session/Server.h"

int main(int argc, char** argv) try {
    using namespace engine;
    server::Server::Options options;
    std::string dataDir;

    CLI::App app("The game server and web services of Walled Town, on the loopback address");
    app.add_option("--data-dir", dataDir, "Where the world is kept")->required();
    app.add_option("--port", options.port, "The game port; 0 picks a free one")->check(CLI::Range(0, 65535));
    app.add_option("--http-port", options.httpPort, "The web port; 0 picks a free one")->check(CLI::Range(0, 65535));
    app.add_flag("--peaceful", options.peaceful, "Computer players never attack");
    app.add_flag("--no-prompts", options.noPrompts, "No tasks are set, and no black market appears by chance");
    app.add_option_function<std::string>(
           "--lang",
           [&](const std::string& language) {
               // The check runs first and lets only zh and en through, so anything but en here is
               // zh.
               options.language = language == "en" ? server::Language::English : server::Language::Chinese;
           },
           "The language of what the server writes (zh); a world keeps the names that it began with")
        ->check(CLI::IsMember({"zh", "en"}));
    app.add_flag_callback(
        "--exit-with-parent", [] { prctl(PR_SET_PDEATHSIG, SIGTERM); }, "End when the parent process does");
    app.add_flag("--control", options.control, "Take commands from the standard input, and end when it does");
    // 1,500 milliseconds become 1,500,000 microseconds for `Clock`.
    app.add_option_function<int64_t>(
        "--clock", [](int64_t milliseconds) { Clock::set(milliseconds * 1000); },
        "Stop the clock at these milliseconds since 1970");
    app.add_option_function<int>("--utc-offset", Clock::setUtcOffset, "The time zone, in seconds east of UTC");
    app.add_option_function<uint64_t>("--seed", Random::seed, "The seed of all chance");
    // Returns from `main` at once on a bad option or `--help`. `dataDir` is filled in here, so its
    // path can be made absolute only afterwards.
    CLI11_PARSE(app, argc, argv);
    options.dataDir = std::filesystem::absolute(dataDir);

    // A closed socket and a file at its size limit are failed writes, not the end of the server.
    signal(SIGPIPE, SIG_IGN);
    signal(SIGXFSZ, SIG_IGN);
    server::Server server(options);
    // Only now is the directory known to be ours.
    Log::toFile(options.dataDir / "server.log");
    fmt::print("listening game={} http={}\n", server.gamePort(), server.httpPort());
    // Output to a pipe is fully buffered, so without the flush a parent process waiting for the
    // ports might not see them while the server runs.
    std::fflush(stdout);
    server.run();
    return 0;
} catch (const std::exception& failure) {
    fmt::print(stderr, "walledtown-server: {}\n", failure.what());
    return 1;
}
