/*
 * Runs the desktop program from its options to its exit status. main either prints the language
 * and returns, or hands over to play, which prepares the data directory, the log and the language,
 * then opens the window, launches the game and runs it until the window's loop ends. A
 * runtime_error on that way is printed and ends the process with status 1.
 */
#include <fmt/core.h>

#include <stdexcept>

#include "engine/base/Files.h"
#include "engine/host/DesktopWindow.h"
#include "engine/services/Settings.h"
#include "net/AppDelegate.h"
#include "platform/desktop/Launch.h"
#include "platform/desktop/Options.h"

namespace {

void openDataDir(const std::filesystem::path& directory) {
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    // create_directories reports no error for a directory that exists but is read-only, so writing
    // a small file is the real test. Failing to remove it again is ignored.
    const auto probe = directory / ".writable";
    if (error || !Files::writeAtomically(probe, "")) throw std::runtime_error("cannot write to " + directory.string());
    std::filesystem::remove(probe, error);
    // Made absolute so that a later change of the current directory cannot move it.
    Files::setWritableDir(std::filesystem::absolute(directory));
}

void play(const Options& options) {
    // Has to come first: the log's path is built from the writable directory, and chosenLanguage
    // reads the settings kept there.
    openDataDir(options.dataDir);
    Log::toFile(Files::writableDir() / "game.log");
    Log::toConsole(options.verbose);
    const int language = options.chosenLanguage();
    // Stores even a language taken from the locale, so the next start finds it in the settings and
    // a changed locale no longer matters.
    Settings::setInt("local", language);

    DesktopWindow window(language == Options::kChinese ? "Walled Town 三国城寨" : "Walled Town",
                         {options.width, options.height});
    if (!launchOnDesktop(options.account, options.server)) throw std::runtime_error("cannot start; see game.log");
    // The frame statistics are for those who also want the log.
    Director::get().setDisplayStats(options.verbose);
    window.setIcon("app_icon.png");
    window.run();
    // However the game was left, what it still holds back has to reach the server.
    Director::get().enterBackground();
    AppDelegate::waitForPendingRequests();
}

}  // namespace

int main(int argc, char** argv) {
    const auto parsed = Options::parse(argc, argv);
    if (const int* status = std::get_if<int>(&parsed)) return *status;
    if (const Options& options = std::get<Options>(parsed); options.printLanguage) {
        // Read where the game would read it, and left as it is.
        Files::setWritableDir(std::filesystem::absolute(options.dataDir));
        fmt::print("{}\n", options.chosenLanguage() == Options::kChinese ? "zh" : "en");
        return 0;
    }
    try {
        play(std::get<Options>(parsed));
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "walledtown: {}\n", error.what());
        AppDelegate::endProcess(1);
    }
    AppDelegate::endProcess(0);
}
