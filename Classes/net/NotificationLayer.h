#pragma once

#include <string>

#include "engine/services/Http.h"
#include "pub/Engine.h"

class NetPromptBox;
struct _ServerInfoItem;

// The session layer, above every scene for the life of the process. A lost or refused session ends here: it prompts,
// clears the session's data and restarts at the first page. Engine thread; other threads post to it.
class NotificationLayer : public Layer {
public:
    static constexpr int kIdleSeconds = 720;

    static NotificationLayer* getInstance();
    bool init();

    // While a purchase is under way no touch gets through.
    void setPurchasing(bool purchasing) { m_purchasing = purchasing; }

    // A prompt replaces the one before it; confirming restarts at the first page.
    void showPrompWithTitleAndMessage(const std::string& title, const std::string& message);
    void showPrompTwoButtonWithTitleAndMessage(const std::string& title, const std::string& message);
    // Ends the session. Shows the error of Vars::m_head when it holds one.
    void netExceptionPrompt();
    // Ends the session: a file that the game needs could not be saved, as on a full disk.
    void deviceFullPrompt();
    // Tells once that a setting could not be saved, unless another prompt is up; play goes on.
    void settingNotSavedPrompt();
    // Ends an idle session.
    void playerIsExistPrompt();
    void abortConnect() { playerIsExistPrompt(); }
    void removeNetPromptBox();

    void reStartProgram();
    // Restart without the account, and with it.
    void reLogin();
    void reLoginForSigpipe();
    void clearDataExceptAccount();
    void clearDataBeforeReLogin();

    // The idle time-out.
    void startRunningTimer();
    void stopRunningTimer();

    // For the first page (NotificationLayerServers.cpp): the login service's reply, and the blocking fetch of the list.
    void getLoginSeverInfo(const HttpResponse& response);
    void getServerInfo();
    // Servers without an endpoint are left out.
    static std::vector<_ServerInfoItem> parseServerList(std::string_view reply);
    bool isServerListReady() const { return m_serverListReady; }
    // Points the connection at the chosen server; false, after the prompt, when its name cannot be resolved.
    bool resolveChosenServer();

    bool onTouchBegan(const Touch& touch) override;

    // The game server chosen on the first page.
    std::string m_ipAddress;
    int m_port = 0;

private:
    void endSession();
    void show(NetPromptBox* box);
    bool showsPrompt();
    void showServiceFailure();
    void runningTimeloop();

    bool m_purchasing = false;
    bool m_serverListReady = false;
    bool m_toldSettingNotSaved = false;
};
