/*
 * Computes MD5 digests piece by piece. `Update` gathers bytes in a block and runs `Transform`
 * whenever it is full; `Finalize` pads through `Update` as well, writes out the state and resets
 * the object for another message. `MD5String` and `MD5File` feed an object of their own and return
 * lower-case hex.
 */
#include "data/rules/md5.h"

#include <fmt/format.h>

#include <bit>
#include <cmath>
#include <fstream>

namespace {

constexpr int kSteps = 64;
constexpr int kShifts[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

// The RFC defines the constant of each step as the whole part of 2^32 * |sin(step + 1)|.
const std::array<uint32_t, kSteps>& stepConstants() {
    static const auto constants = [] {
        std::array<uint32_t, kSteps> values{};
        for (int i = 0; i < kSteps; ++i) values[i] = static_cast<uint32_t>(std::ldexp(std::abs(std::sin(i + 1.0)), 32));
        return values;
    }();
    return constants;
}

uint32_t Decode(const uint8_t* bytes) {
    // The last byte is widened first, since as an int it could be shifted into the sign bit.
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<uint32_t>(bytes[3]) << 24;
}

template <class Byte, class Word>
void Encode(Byte* bytes, Word word) {
    for (size_t i = 0; i < sizeof word; ++i) bytes[i] = static_cast<Byte>(word >> (8 * i));
}

}  // namespace

void md5::Init() {
    m_state = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    m_byteCount = 0;
    m_block = {};
}

void md5::Update(std::string_view bytes) {
    for (const char byte : bytes) {
        m_block[m_byteCount++ % kBlockSize] = static_cast<uint8_t>(byte);
        if (m_byteCount % kBlockSize == 0) Transform();
    }
}

md5::Digest md5::Finalize() {
    char bitCount[8];
    // Taken before the padding, which raises `m_byteCount` too.
    Encode(bitCount, m_byteCount * 8);
    // A single 0x80, then zeros until the block has just eight bytes left for the length. A
    // message of 3 bytes gets 52 zeros; one of 56 has no room left and gets 63, running into
    // another block.
    Update("\x80");
    while (m_byteCount % kBlockSize != kBlockSize - sizeof bitCount) Update({"\0", 1});
    Update({bitCount, sizeof bitCount});

    Digest digest;
    for (size_t i = 0; i < m_state.size(); ++i) Encode(&digest[4 * i], m_state[i]);
    Init();
    return digest;
}

void md5::Transform() {
    auto [a, b, c, d] = m_state;
    for (int step = 0; step < kSteps; ++step) {
        const int round = step / 16;
        const uint32_t mixed[] = {(b & c) | (~b & d), (b & d) | (c & ~d), b ^ c ^ d, c ^ (b | ~d)};
        // Which of the block's sixteen words a step reads, before the modulo below: step 20 is in
        // round 1, and 5 * 20 + 1 = 101 gives word 5.
        const int word[] = {step, 5 * step + 1, 3 * step + 5, 7 * step};
        const uint32_t sum = a + mixed[round] + stepConstants()[step] + Decode(&m_block[4 * (word[round] % 16)]);
        // The order matters: `c` must take the old `b` before `b` changes.
        a = d;
        d = c;
        c = b;
        b += std::rotl(sum, kShifts[round][step % 4]);
    }
    m_state = {m_state[0] + a, m_state[1] + b, m_state[2] + c, m_state[3] + d};
}

std::string PrintMD5(const md5::Digest& digest) {
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string MD5String(std::string_view text) {
    md5 digest;
    digest.Update(text);
    return PrintMD5(digest.Finalize());
}

std::optional<std::string> MD5File(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    // Only a file that cannot be opened gives nullopt; an empty one gives the digest of no bytes.
    if (!file) return std::nullopt;
    md5 digest;
    char chunk[1024];
    while (file.read(chunk, sizeof chunk).gcount() > 0) digest.Update({chunk, static_cast<size_t>(file.gcount())});
    return PrintMD5(digest.Finalize());
}
