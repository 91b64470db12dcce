#pragma once

#include "pub/Engine.h"

// The slim button at the HUD's left edge that slides the chat in.
class ChatBtnItem : public Node {
public:
    static ChatBtnItem* create() { return make<ChatBtnItem>(); }
    bool init();

    void showChatPanel();
};
