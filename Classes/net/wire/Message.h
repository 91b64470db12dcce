#pragma once

#include "net/wire/ByteCursor.h"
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

// One frame in memory, used by one thread at a time. Codec.h turns whole bodies into structs and back.
class Message : public ByteCursor {
public:
    Message() = default;
    explicit Message(const MessageHead& head, std::string_view body = {}) : ByteCursor(body), m_head(head) {}

    const MessageHead& getHead() const { return m_head; }
    void setPacketHead(const MessageHead& head) { m_head = head; }
    bool is(Request id) const { return m_head.m_msgId == static_cast<uint16_t>(id); }
    bool is(Reply id) const { return m_head.m_msgId == static_cast<uint16_t>(id); }

    void write_string(std::string_view text) { writeText(text, sizeof(int32_t)); }
    std::string read_string() { return readText(sizeof(int32_t)); }

    // The bytes that go on the socket: head, then body.
    std::string enpacket() const;

private:
    MessageHead m_head;
};
