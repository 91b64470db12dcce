/*
 * Finds out where to connect, in the steps that the first page drives. getLoginSeverInfo takes the
 * login server's endpoint from a reply and stores it in Vars, while getServerInfo fetches the list
 * of game servers, picks an endpoint for this device's mobile operator and stores the result in
 * Database. resolveChosenServer then hands the chosen m_ipAddress and m_port to Network, so both
 * must be set before it is called. Failures end in a prompt.
 */
#include <nlohmann/json.hpp>

#include "data/Vars.h"
#include "data/rules/StringUtil.h"
#include "engine/services/Settings.h"
#include "net/Database.h"
#include "net/HttpUtil.h"
#include "net/Network.h"
#include "net/NotificationLayer.h"
#include "net/ServerSelectPanel.h"
#include "net/WebServices.h"
#include "net/socket/SocketException.h"
#include "pub/OCBridge.h"

namespace {

// Only JSON strings count: an id sent as "7" is read, while a bare 7 is treated like a missing key
// and gives the fallback.
std::string textOf(const nlohmann::json& entry, const char* key, const std::string& fallback) {
    const auto value = entry.find(key);
    return value != entry.end() && value->is_string() ? value->get<std::string>() : fallback;
}

// A server has one "host:port" for each mobile operator, separated by ";". Nothing when it has none.
std::optional<_ServerInfoItem> readServer(const nlohmann::json& entry) {
    const std::string defaultEndpoints = Vars::getInstance()->m_sysConf->getProp("sys.defaultIpInfo");
    const auto endpoints = StringUtil::split(textOf(entry, "ipInfo", defaultEndpoints), ";");
    if (endpoints.empty()) return std::nullopt;
    const size_t carrier = OCBridge::getOperators();
    // The operator's number is an index, and one past the end takes the first entry. With
    // "a:1;b:2", operator 1 gets host b and port 2, and operator 5 gets host a and port 1.
    const auto endpoint = StringUtil::split(endpoints[carrier < endpoints.size() ? carrier : 0], ":");
    if (endpoint.size() < 2) return std::nullopt;
    return _ServerInfoItem{.id = StringUtil::toInt(textOf(entry, "id", "0")),
                           .status = StringUtil::toInt(textOf(entry, "status", "0")),
                           .name = textOf(entry, "name", "Vandrel"),
                           .host = endpoint[0],
                           .port = StringUtil::toInt(endpoint[1])};
}

}  // namespace

std::vector<_ServerInfoItem> NotificationLayer::parseServerList(std::string_view reply) {
    // The false turns parse exceptions off. Malformed text gives a discarded value in which find
    // meets nothing, so it ends as an empty list.
    const auto document = nlohmann::json::parse(reply, nullptr, false);
    const auto list = document.find("serverList");
    if (list == document.end() || !list->is_array()) return {};
    std::vector<_ServerInfoItem> servers;
    for (const auto& entry : *list) {
        if (auto server = readServer(entry)) servers.push_back(std::move(*server));
    }
    return servers;
}

void NotificationLayer::showServiceFailure() {
    showPrompWithTitleAndMessage(tr("network.prompt"), tr("network.promptMessage"));
}

void NotificationLayer::getLoginSeverInfo(const HttpResponse& response) {
    Log::line("进入 33333331");
    if (!response.succeeded()) {
        Log::line("getIpPort error");
        return showServiceFailure();
    }
    // A reply that starts with "e" or "E" is a refusal, and the text after that letter is shown to
    // the player. It has to be tested before the split, as the message may hold colons.
    if (response.body.starts_with('e') || response.body.starts_with('E')) {
        return showPrompWithTitleAndMessage(tr("network.prompt"), response.body.substr(1));
    }
    const auto items = StringUtil::split(response.body, ":");
    if (items.size() < 2) return showServiceFailure();

    Log::line("进入 33333333");
    Vars* vars = Vars::getInstance();
    vars->m_loginServerHost = items[0];
    vars->m_loginServerPort = StringUtil::toInt(items[1]);
    // Only a third field of 1 gives mode 0: "h:80:1" sets 0, while "h:80" and "h:80:2" set 1.
    vars->m_payMode = items.size() > 2 && StringUtil::toInt(items[2]) == 1 ? 0 : 1;
    vars->m_loginServerReady = true;
}

void NotificationLayer::getServerInfo() {
    Log::line("进入getServerInfo");
    // The flag falls before the request and rises again after the list and the last server's id
    // are stored, so a failed fetch leaves it false and the list in Database untouched.
    m_serverListReady = false;
    const std::string reply = StringUtil::trim(HttpUtil::httpSysPost(
        WebServices::address("/serverList.php"), {{"platform", "android"}, {"version", OCBridge::getVersionId()}}));
    Log::line(reply);
    auto servers = parseServerList(reply);
    if (servers.empty()) return showServiceFailure();

    Database* database = Database::getInstance();
    database->m_serverList = std::move(servers);
    database->m_serverId = Settings::getInt(ServerSelectPanel::kLastServerSetting);
    m_serverListReady = true;
}

bool NotificationLayer::resolveChosenServer() {
    try {
        Network::getInstance()->init(m_ipAddress, m_port);
        return true;
    } catch (const SocketException& failure) {
        Log::write("cannot resolve {}: {}", m_ipAddress, failure.what());
        // This also ends the session, so the caller has nothing left to clean up when it gets
        // false.
        netExceptionPrompt();
        return false;
    }
}
