/*
 * Reads and writes a byte string through one cursor. Every write goes through write_bytes and
 * every read through take, so truncation and the overrun check each live in one place.
 */
#include "net/wire/ByteCursor.h"

void ByteCursor::rewind() {
    m_pos = 0;
    m_overrun = false;
}

void ByteCursor::write_bytes(const void* bytes, size_t count) {
    m_bytes.resize(m_pos);
    m_bytes.append(static_cast<const char*>(bytes), count);
    m_pos = m_bytes.size();
}

void ByteCursor::writeInteger(uint64_t value, size_t width) {
    char bytes[sizeof value];
    // Low byte first: 0x1234 in width 2 gives 34 12. The width must not exceed 8.
    for (size_t i = 0; i < width; ++i) bytes[i] = static_cast<char>(value >> (8 * i));
    write_bytes(bytes, width);
}

uint64_t ByteCursor::readInteger(size_t width) {
    const std::string_view bytes = take(width);
    uint64_t value = 0;
    for (size_t i = 0; i < bytes.size(); ++i) value |= uint64_t{static_cast<uint8_t>(bytes[i])} << (8 * i);
    return value;
}

void ByteCursor::writeText(std::string_view text, size_t countWidth) {
    // The text "abc" with a 4-byte count is written as 04 00 00 00 61 62 63 00.
    writeInteger(text.size() + 1, countWidth);
    write_bytes(text.data(), text.size());
    writeInteger(0, 1);
}

std::string ByteCursor::readText(size_t countWidth) {
    // A negative count reads as a huge one, and so as an overrun.
    const std::string_view bytes = take(readInteger(countWidth));
    return std::string(bytes.substr(0, bytes.find('\0')));
}

std::string_view ByteCursor::take(size_t count) {
    // Comparing with remaining() avoids a sum that could overflow. On overrun the cursor goes to
    // the end, so later reads fail as well.
    if (count > remaining()) {
        m_overrun = true;
        m_pos = m_bytes.size();
        return {};
    }
    m_pos += count;
    return std::string_view(m_bytes).substr(m_pos - count, count);
}
