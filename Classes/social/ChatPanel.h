#pragma once

#include "ui/MenuBase.h"

class PubChatView;

// The public chat, a drawer at the left edge of the window.
class ChatPanel : public MenuBase {
public:
    static constexpr int kMenuId = 30000;  // its tag on the menu layer

    static ChatPanel* create() { return make<ChatPanel>(); }
    ChatPanel() : MenuBase(kMenuId) {}
    bool init();

    // Shows Database's chat lines afresh.
    void updatePubChatData();
    void close() override;

private:
    PubChatView* m_view = nullptr;
};
