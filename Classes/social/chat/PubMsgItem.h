#pragma once

#include <string>

#include "net/wire/SocialRecords.h"
#include "pub/Engine.h"

// One message of the chat, as high as its text needs.
class PubMsgItem : public Node {
public:
    static constexpr float kWidth = 790;

    static PubMsgItem* create(const _PublicChatData& message) { return make<PubMsgItem>(message); }
    bool init(const _PublicChatData& message);

    // How long ago a server time was, in words.
    static std::string getTimeDesc(int time);
};
