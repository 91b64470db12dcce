#pragma once

#include "pub/Engine.h"

// The HUD button that opens the chat.
// PENDING: social
class ChatBtnItem : public Node {
public:
    static ChatBtnItem* create() { return make<ChatBtnItem>(); }
};
