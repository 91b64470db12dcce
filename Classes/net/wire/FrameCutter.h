#pragma once

#include <optional>

#include "net/wire/Message.h"

// The receive buffer of one connection: takes bytes as they arrive and gives back whole frames.
// Bytes that are no frame, and heads with a negative or oversized length, are skipped. Takes no lock.
class FrameCutter {
public:
    // The largest frame, head included, that the client accepts.
    static constexpr size_t kMaxFrameSize = 102'400;

    explicit FrameCutter(size_t maxFrameSize = kMaxFrameSize) : m_maxFrameSize(maxFrameSize) {}

    void append(std::string_view bytes);
    // The oldest whole frame, or nothing until more bytes arrive.
    std::optional<Message> next();
    // Whether anything had to be skipped so far.
    bool sawMalformed() const { return m_sawMalformed; }

private:
    std::string_view pending() const { return std::string_view(m_buffer).substr(m_start); }
    void skipToNextFlag();

    size_t m_maxFrameSize;
    std::string m_buffer;
    size_t m_start = 0;
    bool m_sawMalformed = false;
};
