#pragma once

#include <cstddef>
#include <cstdint>

#include "net/wire/ErrorId.h"
#include "net/wire/MessageIds.h"

// What a frame's head says about its body. On the wire, 20 little-endian bytes:
// u16 flag 0xFFFF, u16 0, i32 body length, u16 message id, i16 error id, i32 sequence id, u32 0.
struct MessageHead {
    static constexpr size_t kSize = 20;
    static constexpr uint16_t kFlag = 0xFFFF;

    uint16_t m_msgId = 0;
    int16_t m_errorId = 0;
    int32_t m_seqId = 0;  // 0 for the login and for pushes; a reply repeats its request's
};
