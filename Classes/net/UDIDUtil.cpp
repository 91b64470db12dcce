/*
 * Collects helpers that share no state of their own: a stored user name, signed feedback, the ways
 * out of the game and two screen utilities. Leaving takes one of two routes. goToExit asks through
 * the SDK, whose answer arrives in QXSdkCallback::exit_callback, while doExit handles the answer
 * from the game's own dialog.
 */
#include "net/UDIDUtil.h"

#include "data/Vars.h"
#include "data/rules/StringUtil.h"
#include "data/rules/md5.h"
#include "engine/services/Settings.h"
#include "net/Database.h"
#include "net/QXSdkCallback.h"
#include "net/WebServices.h"
#include "platform/sdk/CQXGameSdk.h"
#include "pub/Util.h"
#include "scene/Navigator.h"
#include "ui/ValidateBox.h"

namespace UDIDUtil {

std::string getOpenUDID() {
    constexpr std::string_view kSetting = "uid1234";
    // -1 marks a number that has not been made yet. The clock is read just that once, and later
    // calls return the stored value, so the name stays the same between runs.
    if (Settings::getInt(kSetting, -1) == -1) Settings::setInt(kSetting, Util::millisecondNow());
    return fmt::format("User{}", Settings::getInt(kSetting));
}

void submitFeedBack(std::string_view content) {
    const std::string trimmed = StringUtil::trim(content);
    if (trimmed.empty()) return;
    const Vars* vars = Vars::getInstance();
    const std::string& name = playerDto().m_playerName;
    const std::string account = std::to_string(playerDto().m_playerId);
    const std::string level = std::to_string(vars->m_townHallLevel);
    const std::string key = vars->m_sysConf->getProp("sys.feedBackKey");
    HttpUtil::httpPost(WebServices::feedbackAddress(),
                       {{"account", account},
                        {"content", trimmed},
                        {"level", level},
                        {"role_name", name},
                        {"sign", MD5String(name + account + level + "feedback&" + key + "&")}},
                       nullptr, sendOK);
}

void sendOK(const HttpResponse& response) {
    if (!response.succeeded()) Log::line("UDIDUtil error");
}

void goToExit(bool) {
    qxgamesdk::CQXGameSdk::exitSDK(QXSdkCallback::exit_callback);
}

void doExit(Node* sender, const Payload& payload) {
    // The pointer form of any_cast gives null for an empty payload or another type, where the
    // reference form would throw.
    const int* value = std::any_cast<int>(&payload);
    if (dynamic_cast<ValidateBox*>(sender)) {
        Navigator::closeAll();
        // A payload of 0 or none at all means stay. The dialogs are closed by then, whichever
        // answer was given.
        if (!value || *value == 0) return;
        Log::line("LoadingScene close menu item clicked");
        Director::get().end();
    } else if (value && *value == kExitAtOnce) {
        Director::get().end();
    } else if (sender) {
        sender->removeFromParent();
    }
}

bool isMobleScreen() {
    const float width = Vars::getInstance()->m_winSize.width;
    // Tablets are told by these two exact widths; any other width counts as a phone.
    return width != 1024 && width != 2048;
}

Node* createSpriteWithLeftTopPart(std::string_view frameName) {
    Node* whole = Node::create();
    for (const bool right : {false, true}) {
        for (const bool bottom : {false, true}) {
            Sprite* quarter = Sprite::create(frameName);
            quarter->setFlipX(right);
            quarter->setFlipY(bottom);
            whole->setContentSize(quarter->getContentSize() * 2);
            // Positions are centres measured from the bottom left. For a 100 by 60 quarter the
            // whole is 200 by 120, the unflipped piece sits at (50, 90) and the one flipped both
            // ways at (150, 30).
            whole->place(quarter, {.at = {quarter->width() * (right ? 1.5f : 0.5f),
                                          quarter->height() * (bottom ? 0.5f : 1.5f)}});
        }
    }
    return whole;
}

}  // namespace UDIDUtil
