#pragma once

#include "engine/widgets/TextField.h"
#include "pub/Engine.h"

// The chat's input line, over its messages with the newest first.
class PubChatView : public Node {
public:
    bool init(Size size);

    void setData();

private:
    void inputMsg();
    void sendPubMsg();

    ScrollView* m_list = nullptr;
    TextField* m_field = nullptr;
};
