/*
 * Registers handlers by path, which return text built on the spot, serve replacement tables or
 * append request fields to log files. Setting up TableUpdates loads the server's tables, so they
 * are ready when addWebServices returns, and the texts are loaded before them. After that, a
 * request for the change list rescans the folder and reloads the tables if anything differs, while
 * a request for a file goes by the last scan. That state lives inside the handler itself.
 */
#include "server/web/WebServices.h"

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>

#include "data/rules/Conf.h"
#include "data/rules/md5.h"
#include "data/tables/Infos.h"
#include "engine/base/Files.h"
#include "server/world/Calendar.h"

namespace server {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSessionPrefix = "local:";

// Both numbers are sent as strings.
struct ListedServer {
    int id;  // its name is the text "realm.ID"
    int status;
};
// All of them lead to the same world.
constexpr ListedServer kServers[] = {{1, 3}, {2, 4}, {3, 1}};

// ordered_json writes the fields in the order given here, where plain json would sort them by
// name.
std::string serverList(int gamePort) {
    nlohmann::ordered_json entries = nlohmann::ordered_json::array();
    for (const ListedServer& listed : kServers) {
        entries.push_back({{"id", std::to_string(listed.id)},
                           {"name", tr(fmt::format("realm.{}", listed.id))},
                           {"status", std::to_string(listed.status)},
                           {"ipInfo", fmt::format("127.0.0.1:{}", gamePort)}});
    }
    return nlohmann::ordered_json{{"serverList", std::move(entries)}}.dump();
}

// The platform's stand-in has no secret: its session id names the account.
HttpResponse verifySession(World&, const HttpRequest& request) {
    // The session id "local:anna" gives "true,0,1,0,0,anna". A missing prefix counts as an empty
    // account, and a comma is refused because it would add a field to the reply.
    const std::string sid = request.field("sid");
    const std::string account = sid.starts_with(kSessionPrefix) ? sid.substr(kSessionPrefix.size()) : "";
    if (account.empty() || account.find(',') != std::string::npos) return {"false,0,0,0,0,0"};
    return {"true,0,1,0,0," + account};
}

// The tables that differ from the shipped ones.
class TableUpdates {
public:
    // The folder has to exist before the scan, since directory_iterator throws without it. An
    // empty folder still leads to a load, with no names.
    explicit TableUpdates(fs::path folder) : m_folder(std::move(folder)) {
        fs::create_directories(m_folder);
        engine::Files::setWritableDir(m_folder);
        load(scan());
    }

    // Asking for the list is what refreshes it: a file added since then is answered with "not
    // found" until the list is requested again.
    HttpResponse serve(const std::string& fileName) {
        if (fileName == "gdcheck.php") return {changeList()};
        // Only a name from the list ever becomes a path.
        const auto bytes = m_changeTimes.contains(fileName) ? engine::Files::read(m_folder / fileName) : std::nullopt;
        return bytes ? HttpResponse{*bytes} : HttpResponse{.status = HttpResponse::kNotFound};
    }

private:
    using ChangeTimes = std::map<std::string, int64_t>;

    // Looks at the folder itself, not at subfolders. The times are converted to the system clock
    // because the epoch of file_clock differs between platforms.
    ChangeTimes scan() const {
        using namespace std::chrono;
        ChangeTimes times;
        for (const fs::directory_entry& file : fs::directory_iterator(m_folder)) {
            if (!file.is_regular_file() || file.path().extension() != ".csv") continue;
            const auto changed = file_clock::to_sys(file.last_write_time()).time_since_epoch();
            times[file.path().filename()] = duration_cast<milliseconds>(changed).count();
        }
        return times;
    }

    // Passes on every name in the folder, not just the changed ones, so a file that was removed
    // drops out of the set.
    void load(ChangeTimes times) {
        m_changeTimes = std::move(times);
        std::set<std::string> names;
        for (const auto& [name, time] : m_changeTimes) names.insert(name);
        infos().load(std::move(names));
    }

    // Comparing the whole maps notices a file that was added, removed or given any other time,
    // even an older one. A file changed 1.5 seconds after 1970 is listed as "a.csv=1500".
    std::string changeList() {
        if (ChangeTimes times = scan(); times != m_changeTimes) load(std::move(times));
        std::string list;
        for (const auto& [name, time] : m_changeTimes)
            list += fmt::format("{}{}={}", list.empty() ? "" : ",", name, time);
        return list;
    }

    fs::path m_folder;
    ChangeTimes m_changeTimes;
};

// One line for each request, with its fields separated by tabs.
HttpResponse takeNote(const fs::path& file, const HttpRequest& request) {
    std::string line = std::to_string(now());
    for (const auto& [name, value] : request.fields) {
        // Control characters become spaces, so a tab or line break inside a value cannot split the
        // field or the line. The letter is taken as unsigned, or the bytes of UTF-8 text could
        // count as negative and be replaced too.
        std::string field = name + '=' + value;
        std::ranges::replace_if(
            field, [](unsigned char letter) { return letter < ' '; }, ' ');
        if (name != "sign") line += '\t' + field;
    }
    std::ofstream notes(file, std::ios::app);
    // endl flushes, so a failed write already shows in the stream's state when the reply is
    // chosen.
    notes << line << std::endl;
    return notes ? HttpResponse{"ok"} : HttpResponse{.status = HttpResponse::kUnavailable};
}

// With the name Bo, the account anna, level 5 and the key k, the hashed text is
// "Boanna5feedback&k&". The order of the parts matters.
bool isSigned(const HttpRequest& feedback, const std::string& key) {
    return feedback.field("sign") == MD5String(feedback.field("role_name") + feedback.field("account") +
                                               feedback.field("level") + "feedback&" + key + "&");
}

}  // namespace

void addWebServices(Features& features, const fs::path& dataDir, int gamePort, Language language) {
    // Language::English has the value 2 and so picks the property "lang.path.2".
    Conf settings("sys.conf");
    settings.load();
    // The VIP levels' thresholds are kept among the texts too.
    Conf::loadLanguage(settings.getProp(fmt::format("lang.path.{}", static_cast<int>(language))));

    auto& web = features.web;
    web["/login.php"] = [gamePort](World&, const HttpRequest&) {
        return HttpResponse{fmt::format("127.0.0.1:{}:0", gamePort)};
    };
    web["/serverList.php"] = [gamePort](World&, const HttpRequest&) { return HttpResponse{serverList(gamePort)}; };
    web["/sdk/android_qx/VerifySessionClient.php"] = verifySession;
    web["/android/1.1.8/gamedata/"] = [updates = TableUpdates(dataDir / "updates")](
                                          World&, const HttpRequest& request) mutable {
        // The name is what follows the last slash, so it never holds a folder. The lambda is
        // mutable because serving the list may change the captured state.
        return updates.serve(request.path.substr(request.path.rfind('/') + 1));
    };
    web["/feedback.php"] = [dataDir, key = settings.getProp("sys.feedBackKey")](World&, const HttpRequest& request) {
        if (!isSigned(request, key)) return HttpResponse{"bad signature", HttpResponse::kForbidden};
        return takeNote(dataDir / "feedback.log", request);
    };
    web["/device_log/"] = [dataDir](World&, const HttpRequest& request) {
        return takeNote(dataDir / "devices.log", request);
    };
    web["/test/testBg.php"] = [dataDir](World&, const HttpRequest& request) {
        return takeNote(dataDir / "clicks.log", request);
    };
}

}  // namespace server
