/*
 * Converts UTF-8 bytes to code points and back, one character at a time. Decoding never fails: it
 * puts a replacement character for a byte it cannot use and goes on with the next.
 */
#include "engine/base/Utf8.h"

namespace engine::Utf8 {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// 0 for a byte that cannot start a character.
size_t lengthFromLead(unsigned char lead) {
    if (lead < 0x80) return 1;
    // 0x80 to 0xBF only continue a character, and 0xC0 and 0xC1 could only start needlessly long
    // forms.
    if (lead < 0xC2) return 0;
    if (lead < 0xE0) return 2;
    if (lead < 0xF0) return 3;
    return lead < 0xF5 ? 4 : 0;
}

}  // namespace

std::u32string decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        const auto lead = static_cast<unsigned char>(text[0]);
        const size_t length = lengthFromLead(lead);
        bool wellFormed = length > 0 && length <= text.size();
        // Keeps the lead's own bits: for two bytes the mask is 0x1F, so 0xC3 gives 3, and a
        // following 0xA9 makes it 0xE9.
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (size_t i = 1; wellFormed && i < length; ++i) {
            wellFormed = (text[i] & 0xC0) == 0x80;
            code = code << 6 | (text[i] & 0x3F);
        }
        characters += wellFormed ? code : kReplacement;
        // After a failure only one byte is dropped, so a good character right behind it is still
        // found.
        text.remove_prefix(wellFormed ? length : 1);
    }
    return characters;
}

std::string encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t code : characters) {
        const int trailing = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
        // The cast below keeps the low byte: 0xFF80 >> 2 is 0x3FE0, which leaves 0xE0, the mark of
        // a three-byte character.
        const unsigned leadMark = trailing ? 0xFF80 >> trailing : 0;
        text += static_cast<char>(leadMark | code >> 6 * trailing);
        for (int i = trailing - 1; i >= 0; --i) text += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
    }
    return text;
}

}  // namespace engine::Utf8
