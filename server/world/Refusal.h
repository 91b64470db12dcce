#pragma once

#include "net/wire/ErrorId.h"

namespace server {

// Thrown to refuse a request: all that it changed is undone, and the client is told the error id.
struct Refusal {
    int errorId;
};

inline void require(bool condition, int errorId) {
    if (!condition) throw Refusal{errorId};
}

}  // namespace server
