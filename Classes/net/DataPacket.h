#pragma once

#include "net/wire/ByteCursor.h"

// What the player asked for, kept in Vars while a payment or a confirmation runs. It never leaves the device.
// The writer and every reader rewind() when they are done.
class DataPacket : public ByteCursor {
public:
    enum Type : int { None = 0, Training = 1000, CancelOrUnlock = 1001, Research = 1003 };

    explicit DataPacket(Type type = None) : m_type(type) {}
    // The usual action, ready to be read: a building's id, then a code or an index, and one more value.
    DataPacket(Type type, uint64_t buildingId, int value, int extra = 0);

    Type getType() const { return m_type; }

    void write_string(std::string_view text) { writeText(text, sizeof(int16_t)); }
    std::string read_string() { return readText(sizeof(int16_t)); }

private:
    Type m_type;
};
