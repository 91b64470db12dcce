/*
 * Builds the bytes of a frame by putting a 20-byte head, with the length taken from the body's
 * size, before the body.
 */
#include "net/wire/Message.h"

std::string Message::enpacket() const {
    ByteCursor head;
    head.write_ushort(MessageHead::kFlag);
    head.write_ushort(0);
    head.write_int(static_cast<int32_t>(getBody().size()));
    head.write_ushort(m_head.m_msgId);
    head.write_short(m_head.m_errorId);
    head.write_int(m_head.m_seqId);
    head.write_uint(0);
    return head.getBody() + getBody();
}
