#pragma once

#include "ui/MenuBase.h"

// The public chat.
class ChatPanel : public MenuBase {
public:
    static constexpr int kMenuId = 30000;  // its tag on the menu layer

    static ChatPanel* create() { return make<ChatPanel>(); }

    // Shows Database's chat lines afresh.
    void updatePubChatData() {}  // PENDING: social
};
