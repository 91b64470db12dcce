/*
 * Turns the command line into an Options value or an exit status. The checks and the size callback
 * run inside app.parse, where a refusal is thrown as a parse error and ends as a message on stderr
 * with status 2. The language may stay open here; chosenLanguage settles it later from the option,
 * the settings or the locale.
 */
#include "platform/desktop/Options.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <regex>

#include "engine/services/Settings.h"

namespace {

constexpr int kUsageError = 2;
constexpr int kMinWidth = 480, kMinHeight = 320, kMaxSide = 8192;
constexpr int kMaxPort = 65535;

std::filesystem::path defaultDataDir() {
    // An empty variable counts as unset. Without XDG_DATA_HOME the path starts from HOME, and
    // without that from the current directory.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return std::filesystem::path(data) / "walledtown";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/walledtown";
}

void readSize(Options& options, const std::string& text) {
    std::smatch parts;
    // The whole text has to match, so "1280x720px" is refused. At most five digits a side keep
    // std::stoi within the range of int.
    if (!std::regex_match(text, parts, std::regex(R"((\d{1,5})x(\d{1,5}))"))) {
        throw CLI::ValidationError("--size", "expected WxH, such as 1280x720");
    }
    options.width = std::stoi(parts[1]);
    options.height = std::stoi(parts[2]);
    // Each side has its own minimum, while the maximum holds for the longer one: "400x700" fails
    // on its width, "8193x600" on its length.
    if (options.width < kMinWidth || options.height < kMinHeight ||
        std::max(options.width, options.height) > kMaxSide) {
        throw CLI::ValidationError("--size",
                                   fmt::format("expected {0}x{1} to {2}x{2}", kMinWidth, kMinHeight, kMaxSide));
    }
}

// CLI11 takes an empty answer as a pass and anything else as the error message. The pattern
// refuses port 0 and leading zeros; "localhost:70000" matches it but fails the comparison with
// 65535. The port is read only after a match, when the group is filled.
std::string checkServer(const std::string& text) {
    std::smatch parts;
    const bool valid =
        std::regex_match(text, parts, std::regex(R"([\w.-]+:([1-9]\d{0,4}))")) && std::stoi(parts[1]) <= kMaxPort;
    return valid ? "" : "expected HOST:PORT";
}

// The account travels in lists separated by "," and in pay orders separated by "_".
std::string checkAccount(const std::string& text) {
    // The length counts bytes, so a name in Chinese characters of three bytes each can have ten of
    // them, not 32.
    const bool valid = !text.empty() && text.size() <= 32 && text.find_first_of(",_ \t\r\n") == text.npos;
    return valid ? "" : "expected 1 to 32 characters without blanks, commas or underscores";
}

}  // namespace

int Options::languageOfLocale() {
    // Read from the environment, which also works for a locale that is not installed.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = std::getenv(name);
        // The first variable that is not empty decides, even against a later one: LC_ALL=C with
        // LANG=zh_CN.UTF-8 gives English.
        if (locale && *locale) return std::string_view(locale).starts_with("zh") ? kChinese : kEnglish;
    }
    return kEnglish;
}

int Options::chosenLanguage() const {
    // The argument of value_or is evaluated even when the option was given, so the settings are
    // read in either case.
    return language.value_or(engine::Settings::getInt("local", languageOfLocale()));
}

std::variant<Options, int> Options::parse(int argc, const char* const* argv) {
    Options options;
    std::string dataDir = defaultDataDir();
    std::string language;

    CLI::App app("Walled Town: build a town, train an army, raise heroes and raid.", "walledtown");
    app.add_option("--data-dir", dataDir, "Where settings, the log and the local server's world are kept")
        ->type_name("DIR")
        ->capture_default_str();
    // A ValidationError thrown by readSize is a kind of ParseError, so the handler below reports
    // it like the errors of the other options.
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { readSize(options, text); }, "The window's size (1136x640)")
        ->type_name("WxH");
    app.add_option("--account", options.account,
                   "Who plays; start again with another name to switch. A new name starts a new town, \"veteran\" "
                   "has a grown one")
        ->type_name("NAME")
        ->check(checkAccount)
        ->capture_default_str();
    app.add_option("--server", options.server, "Use these web services instead of the local ones")
        ->type_name("HOST:PORT")
        ->check(checkServer);
    app.add_option("--lang", language, "The language, remembered from then on (at first the locale's)")
        ->check(CLI::IsMember({"zh", "en"}));
    app.add_flag("--verbose", options.verbose, "Print the log as well as writing it to game.log");
    app.add_flag("--print-lang", options.printLanguage, "Print the language that the game would play in, zh or en");

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        // CallForHelp is itself a ParseError and has to be caught first, or asking for help would
        // count as a usage error. app.exit prints the help and returns the status for it.
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "walledtown: {} (see --help)\n", error.what());
        return kUsageError;
    }
    options.dataDir = dataDir;
    // An empty string means that --lang was not given, since the check admits only "zh" and "en".
    // The optional then stays empty, and chosenLanguage looks further.
    if (!language.empty()) options.language = language == "zh" ? kChinese : kEnglish;
    return options;
}
