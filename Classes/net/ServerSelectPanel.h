#pragma once

#include <vector>

#include "net/Database.h"
#include "pub/Engine.h"

// The first page's list of game servers, with the one used last on top. Choosing stores the choice and hides the panel.
class ServerSelectPanel : public Sprite {
public:
    static constexpr const char* kLastServerSetting = "lastLoginServerId";
    // An entry's tag is this plus its server's id.
    static constexpr int kEntryTagBase = 100;

    // The list must not be empty.
    static ServerSelectPanel* create(int serverId, std::vector<_ServerInfoItem> servers, Callback onChosen) {
        return make<ServerSelectPanel>(serverId, std::move(servers), std::move(onChosen));
    }
    bool init(int serverId, std::vector<_ServerInfoItem> servers, Callback onChosen);

    static Sprite* getServerStatusSp(int status);
    void refreshLastLoginItem();

private:
    void addHeading(std::string_view key, float y, float halfGap);
    Button* serverInfoBtnItem(int serverId);
    void serverInfoBtnItemCallback(Node* entry);

    int m_serverId = 0;
    std::vector<_ServerInfoItem> m_servers;
    Callback m_onChosen;
    Node* m_lastLoginItem = nullptr;
};
