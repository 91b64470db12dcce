#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The MD5 digest of RFC 1321, which the feedback service asks for as a signature.
class md5 {
public:
    using Digest = std::array<uint8_t, 16>;

    md5() { Init(); }

    void Init();
    void Update(std::string_view bytes);
    // Ends the message and leaves the object ready for the next one.
    Digest Finalize();

private:
    static constexpr size_t kBlockSize = 64;

    void Transform();

    std::array<uint32_t, 4> m_state;
    uint64_t m_byteCount;
    std::array<uint8_t, kBlockSize> m_block;
};

// Digests as 32 lowercase hexadecimal digits.
std::string PrintMD5(const md5::Digest& digest);
std::string MD5String(std::string_view text);
// Nothing when the file cannot be opened.
std::optional<std::string> MD5File(const std::filesystem::path& path);
