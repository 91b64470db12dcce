/*
 * Builds request addresses from "sys.conf" entries, with one process-wide override of host and
 * port. The override is read at each call, so redirectTo affects addresses built after it and not
 * those already handed out.
 */
#include "net/WebServices.h"

#include "data/Vars.h"
#include "pub/OCBridge.h"

namespace {

std::string& redirection() {
    static std::string hostAndPort;
    return hostAndPort;
}

// "sys.conf" cannot hold a scheme, since "//" starts a comment there.
std::string configured(std::string_view key) {
    std::string address = Vars::getInstance()->m_sysConf->getProp(key);
    if (address.empty()) return address;
    if (!redirection().empty()) address.replace(0, address.find('/'), redirection());
    return "http://" + address;
}

}  // namespace

namespace WebServices {

void redirectTo(std::string hostAndPort) {
    redirection() = std::move(hostAndPort);
}

std::string address(std::string_view path) {
    return configured("sys.webBase").append(path);
}

std::string loginAddress() {
    return configured("sys.gameServer");
}

std::string feedbackAddress() {
    return configured("sys.feedBackUrl");
}

std::string gameDataAddress(std::string_view file) {
    return address(fmt::format("/android/{}/gamedata/{}", OCBridge::getVersionId(), file));
}

}  // namespace WebServices
