#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// A growing run of bytes with one cursor for reading and writing. Integers are little-endian and unpadded.
// A write ends the content at the cursor. A read past the end gives 0 and sets overrun().
class ByteCursor {
public:
    ByteCursor() = default;
    explicit ByteCursor(std::string_view bytes) : m_bytes(bytes) {}
    // A copy reads from the first byte.
    ByteCursor(const ByteCursor& other) : m_bytes(other.m_bytes) {}
    ByteCursor& operator=(const ByteCursor& other) { return *this = ByteCursor(other); }
    ByteCursor(ByteCursor&&) = default;
    ByteCursor& operator=(ByteCursor&&) = default;

    const std::string& getBody() const { return m_bytes; }
    size_t remaining() const { return m_bytes.size() - m_pos; }
    bool overrun() const { return m_overrun; }
    void rewind();

    void write_bytes(const void* bytes, size_t count);
    void write_short(int16_t value) { writeInteger(static_cast<uint16_t>(value), 2); }
    void write_ushort(uint16_t value) { writeInteger(value, 2); }
    void write_int(int32_t value) { writeInteger(static_cast<uint32_t>(value), 4); }
    void write_uint(uint32_t value) { writeInteger(value, 4); }
    void write_ulong(uint64_t value) { writeInteger(value, 8); }

    bool read_bool() { return readInteger(1) != 0; }
    int16_t read_short() { return static_cast<int16_t>(readInteger(2)); }
    uint16_t read_ushort() { return static_cast<uint16_t>(readInteger(2)); }
    int32_t read_int() { return static_cast<int32_t>(readInteger(4)); }
    uint32_t read_uint() { return static_cast<uint32_t>(readInteger(4)); }
    uint64_t read_ulong() { return readInteger(8); }

    void writeInteger(uint64_t value, size_t width);
    uint64_t readInteger(size_t width);

protected:
    // A text is its count (the closing NUL included) in countWidth bytes, its bytes and a NUL.
    void writeText(std::string_view text, size_t countWidth);
    std::string readText(size_t countWidth);

private:
    std::string_view take(size_t count);

    std::string m_bytes;
    size_t m_pos = 0;
    bool m_overrun = false;
};
