#pragma once

#include "pub/Engine.h"

// Posts a callback with its target as the sender, and keeps that target until the call is made: what the player has
// agreed to or paid for must happen even if the panel that asked is removed in the same frame.
inline void postKeeping(const Callback& callback, Payload payload = {}) {
    post([callback, payload = std::move(payload), target = Ref<Object>(callback.target())] {
        callback(dynamic_cast<Node*>(target.get()), payload);
    });
}
