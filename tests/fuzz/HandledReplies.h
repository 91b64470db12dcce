#pragma once

#include <vector>

#include "net/replies/Handlers.h"

// The replies that have a handler, in the order in which the first byte of a reply fuzzer's input picks them.
inline std::vector<Reply> handledReplies() {
    std::vector<Reply> ids;
    using namespace replies;
    for (auto topic : {sessionHandlers, townHandlers, warHandlers, heroHandlers, socialHandlers}) {
        for (const auto& [id, handler] : topic()) ids.push_back(id);
    }
    return ids;
}
