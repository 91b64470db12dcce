#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <variant>

// The command line of the desktop program.
struct Options {
    // The options, or the status to exit with once the help or an error has been printed.
    static std::variant<Options, int> parse(int argc, const char* const* argv);

    // The values of the setting "local".
    static constexpr int kChinese = 1, kEnglish = 2;

    // For a first start without a choice: Chinese in a Chinese locale, else English.
    static int languageOfLocale();
    // The option's language, else the remembered one (in the data directory that Files names), else the locale's.
    int chosenLanguage() const;

    std::filesystem::path dataDir;
    int width = 1136;
    int height = 640;
    std::string account = "player";
    std::string server;           // "host:port"; empty for the addresses of "sys.conf"
    std::optional<int> language;  // the setting "local"
    bool verbose = false;
    bool printLanguage = false;  // "zh" or "en", for what starts beside the game
};
