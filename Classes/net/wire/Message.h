#pragma once

#include "net/wire/ByteCursor.h"
#include "net/wire/MessageHead.h"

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
