// The reader of picture files. The first bytes make a header that it accepts, and the rest its pixels, compressed as a
// file holds them; or, when the first byte is odd, the rest is a file's chunks as they come.
#include <zlib.h>

#include <array>
#include <string>

#include "engine/draw/Png.h"

namespace {

void appendChunk(std::string& file, std::string_view type, const std::string& data) {
    for (const int shift : {24, 16, 8, 0}) file += static_cast<char>(data.size() >> shift & 0xFF);
    file += type;
    file += data;
    file += std::string(4, '\0');  // the checksum, which the reader does not need
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    using namespace engine;
    constexpr size_t kHead = 4;
    constexpr std::array<std::pair<char, char>, 8> kKinds{
        {{0, 8}, {2, 8}, {3, 1}, {3, 2}, {3, 4}, {3, 8}, {4, 8}, {6, 8}}};
    if (size < kHead) return 0;
    std::string file = "\x89PNG\r\n\x1a\n";
    const auto [colorType, depth] = kKinds[static_cast<unsigned char>(data[1]) % kKinds.size()];
    const int width = 1 + static_cast<unsigned char>(data[2]) % 64;
    const int height = 1 + static_cast<unsigned char>(data[3]) % 64;
    std::string header;
    for (const int side : {width, height}) {
        for (const int shift : {24, 16, 8, 0}) header += static_cast<char>(side >> shift & 0xFF);
    }
    header += {depth, colorType, 0, 0, 0};
    appendChunk(file, "IHDR", header);
    const std::string rest(data + kHead, size - kHead);
    if (data[0] % 2 != 0) {
        file += rest;
    } else {
        if (colorType == 3) appendChunk(file, "PLTE", std::string(3 * 16, '\x7F'));
        const int channels = colorType == 6 ? 4 : colorType == 2 ? 3 : colorType == 4 ? 2 : 1;
        std::string rows = rest;
        rows.resize((static_cast<size_t>(width) * channels * depth + 7) / 8 * height + height);
        uLongf length = compressBound(rows.size());
        std::string compressed(length, '\0');
        compress(reinterpret_cast<Bytef*>(compressed.data()), &length, reinterpret_cast<const Bytef*>(rows.data()),
                 rows.size());
        compressed.resize(length);
        appendChunk(file, "IDAT", compressed);
        appendChunk(file, "IEND", "");
    }
    for (const Alpha alpha : {Alpha::Straight, Alpha::Premultiplied}) {
        const auto image = Png::read({reinterpret_cast<const uint8_t*>(file.data()), file.size()}, alpha);
        if (image && image->bytes.size() != static_cast<size_t>(image->width) * image->height * Image::kChannels) {
            std::abort();
        }
    }
    return 0;
}
