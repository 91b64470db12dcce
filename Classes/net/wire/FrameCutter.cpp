/*
 * Cuts a byte stream into messages. append() adds what has arrived and next() moves m_start past
 * each frame or piece of garbage, so next() has to be called until it returns nothing to get every
 * whole frame. Consumed bytes stay in the buffer until the following append().
 */
#include "net/wire/FrameCutter.h"

#include "engine/base/Log.h"

namespace {

constexpr std::string_view kFlagBytes = "\xFF\xFF";
// A flag closer than this to the end of the garbage is taken for part of it.
constexpr size_t kMinBytesAfterSkip = MessageHead::kSize - 1;

}  // namespace

void FrameCutter::append(std::string_view bytes) {
    m_buffer.erase(0, m_start);
    m_start = 0;
    m_buffer += bytes;
}

std::optional<Message> FrameCutter::next() {
    while (pending().size() >= MessageHead::kSize) {
        if (!pending().starts_with(kFlagBytes)) {
            skipToNextFlag();
            continue;
        }
        ByteCursor bytes(pending().substr(0, MessageHead::kSize));
        bytes.read_uint();  // the flag and its padding
        // Read as unsigned, so a length of -1 becomes 4294967295 and fails the size check.
        const size_t length = bytes.read_uint();
        if (length > m_maxFrameSize - MessageHead::kSize) {
            m_sawMalformed = true;
            // Skips the head alone; what follows it is searched for a flag again.
            m_start += MessageHead::kSize;
            continue;
        }
        // m_start stays at the head, so the same head is read again once more bytes are there.
        if (pending().size() < MessageHead::kSize + length) break;

        // Braces evaluate their items from left to right, which keeps the three reads in wire
        // order.
        Message message({bytes.read_ushort(), bytes.read_short(), bytes.read_int()},
                        pending().substr(MessageHead::kSize, length));
        m_start += MessageHead::kSize + length;
        return message;
    }
    return std::nullopt;
}

void FrameCutter::skipToNextFlag() {
    m_sawMalformed = true;
    engine::Log::line("[warning]: packet header： msg.m_head.m_flag != 0xFFFF\t\t!!!");
    const size_t flag = pending().find(kFlagBytes, 1);
    if (flag != std::string_view::npos && pending().size() - flag >= kMinBytesAfterSkip) {
        m_start += flag;
    } else {
        m_start = m_buffer.size();
        engine::Log::line("can not research packet header, packet droped");
    }
}
