/*
 * Encodes small PNG files in memory and compares what Png::read makes of them with the raw bytes
 * they came from. PngFile plays the encoder: its constructor writes the signature and header,
 * further chunks may follow, and appendPixels filters and compresses the rows and closes the file.
 * Expected colours are worked out from the unfiltered rows, so a mistake in undoing a filter shows
 * at the exact pixel. The last test covers what the reader must turn down.
 */
#include <gmock/gmock.h>
#include <zlib.h>

#include <array>
#include <cstdlib>
#include <string>

#include "engine/draw/Png.h"

using namespace engine;

namespace {

// Writes the file of a picture whose rows are filtered in turn by each of the five filters.
class PngFile {
public:
    // A palette or transparency chunk has to be appended before the pixels, because appendPixels
    // ends the file with IEND.
    PngFile(int colorType, int depth, int channels, int width, int height)
        : m_depth(depth), m_channels(channels), m_width(width), m_height(height) {
        std::string header;
        appendNumber(header, width);
        appendNumber(header, height);
        // The three zeros are the compression method, the filter method and no interlacing.
        header += {static_cast<char>(depth), static_cast<char>(colorType), 0, 0, 0};
        m_bytes = "\x89PNG\r\n\x1a\n";
        appendChunk("IHDR", header);
    }

    // Rounds up to whole bytes, as a PNG row begins on a byte: 13 pixels of 1 bit take (13 + 7) /
    // 8 = 2.
    size_t rowBytes() const { return (size_t(m_width) * m_channels * m_depth + 7) / 8; }

    void appendChunk(std::string_view type, std::string_view data) {
        appendNumber(m_bytes, static_cast<uint32_t>(data.size()));
        // The checksum covers the type and the data but not the length before them, so these two
        // are joined first.
        const std::string typed = std::string(type) + std::string(data);
        m_bytes += typed;
        appendNumber(m_bytes, static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(typed.data()),
                                                          static_cast<uInt>(typed.size()))));
    }

    // The raw rows, one after the other, as the picture's own bytes.
    void appendPixels(const std::vector<uint8_t>& raw) {
        const size_t width = rowBytes();
        // The filters look back by a whole pixel, or by one byte where pixels are smaller than
        // that: 4 for 8-bit RGBA, 1 for a 2-bit palette.
        const size_t step = std::max<size_t>(1, size_t(m_channels) * m_depth / 8);
        std::string filtered;
        for (int row = 0; row < m_height; ++row) {
            const int filter = row % 5;
            // Each row starts with the number of its filter: 0 none, 1 left, 2 up, 3 average, 4
            // Paeth.
            filtered += static_cast<char>(filter);
            // The row above the first counts as zeros, and so do the bytes left of the first pixel
            // below.
            const auto at = [&](int y, size_t x) -> int { return y < 0 ? 0 : raw[y * width + x]; };
            for (size_t x = 0; x < width; ++x) {
                const int left = x >= step ? at(row, x - step) : 0;
                const int up = at(row - 1, x);
                const int upLeft = x >= step ? at(row - 1, x - step) : 0;
                const int predictors[] = {0, left, up, (left + up) / 2, paeth(left, up, upLeft)};
                // The cast keeps the difference modulo 256, which the reader undoes by adding: 3 -
                // 5 is stored as 254.
                filtered += static_cast<char>(at(row, x) - predictors[filter]);
            }
        }
        // An upper bound to reserve room with; compress then sets size to the bytes written, and
        // the rest is cut off.
        uLongf size = compressBound(filtered.size());
        std::string compressed(size, '\0');
        compress(reinterpret_cast<Bytef*>(compressed.data()), &size, reinterpret_cast<const Bytef*>(filtered.data()),
                 filtered.size());
        compressed.resize(size);
        // Split in two, as encoders may.
        appendChunk("IDAT", compressed.substr(0, size / 2));
        appendChunk("IDAT", compressed.substr(size / 2));
        appendChunk("IEND", "");
    }

    std::span<const uint8_t> bytes() const {
        return {reinterpret_cast<const uint8_t*>(m_bytes.data()), m_bytes.size()};
    }
    std::string& text() { return m_bytes; }

private:
    static int paeth(int left, int up, int upLeft) {
        const int estimate = left + up - upLeft;
        const int toLeft = std::abs(estimate - left);
        const int toUp = std::abs(estimate - up);
        const int toUpLeft = std::abs(estimate - upLeft);
        // Ties go to left, then up, then upLeft, and the reader must settle them alike. With left
        // 10, up 10 and upLeft 5 the estimate is 15 and the distances are 5, 5 and 10, so left
        // wins.
        if (toLeft <= toUp && toLeft <= toUpLeft) return left;
        return toUp <= toUpLeft ? up : upLeft;
    }

    static void appendNumber(std::string& to, uint32_t value) {
        // Highest byte first, as PNG stores numbers: 31 becomes 00 00 00 1F.
        for (const int shift : {24, 16, 8, 0}) to += static_cast<char>(value >> shift & 0xFF);
    }

    std::string m_bytes;
    int m_depth;
    int m_channels;
    int m_width;
    int m_height;
};

// Few values, which makes the ties of the filters' predictors common.
std::vector<uint8_t> noise(size_t size, unsigned seed, uint8_t mask = 0xFF) {
    std::vector<uint8_t> bytes(size);
    // A fixed seed gives the same bytes in every run, and unsigned overflow simply wraps. The mask
    // 0x83 leaves three bits, so only eight values can occur.
    for (uint8_t& byte : bytes) byte = static_cast<uint8_t>((seed = seed * 1'103'515'245 + 12'345) >> 16) & mask;
    return bytes;
}

using Rgba = std::array<uint8_t, 4>;

Rgba pixelAt(const Image& image, int x, int y) {
    const uint8_t* pixel = &image.bytes.at((size_t(y) * image.width + x) * Image::kChannels);
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

}  // namespace

TEST(Png, ReadsEveryKindOfPixelThroughEveryFilter) {
    struct Kind {
        int colorType, depth, channels;
        // Picks the expected colour out of the raw row, with 255 for alpha where the kind has
        // none.
        Rgba (*expected)(const uint8_t* row, int x);
    };
    const Kind kinds[] = {
        {0, 8, 1,
         [](const uint8_t* row, int x) {
             return Rgba{row[x], row[x], row[x], 255};
         }},
        {2, 8, 3,
         [](const uint8_t* row, int x) {
             return Rgba{row[x * 3], row[x * 3 + 1], row[x * 3 + 2], 255};
         }},
        {4, 8, 2,
         [](const uint8_t* row, int x) {
             return Rgba{row[x * 2], row[x * 2], row[x * 2], row[x * 2 + 1]};
         }},
        {6, 8, 4,
         [](const uint8_t* row, int x) {
             return Rgba{row[x * 4], row[x * 4 + 1], row[x * 4 + 2], row[x * 4 + 3]};
         }},
    };
    constexpr int kWidth = 31;
    constexpr int kHeight = 10;  // each filter twice
    for (const Kind& kind : kinds) {
        PngFile file(kind.colorType, kind.depth, kind.channels, kWidth, kHeight);
        const std::vector<uint8_t> raw = noise(file.rowBytes() * kHeight, kind.colorType, 0x83);
        file.appendPixels(raw);
        const std::optional<Image> image = Png::read(file.bytes(), Alpha::Straight);
        ASSERT_TRUE(image) << "colour type " << kind.colorType;
        ASSERT_EQ(image->width, kWidth);
        ASSERT_EQ(image->height, kHeight);
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                ASSERT_EQ(pixelAt(*image, x, y), kind.expected(&raw[y * file.rowBytes()], x))
                    << "colour type " << kind.colorType << " at " << x << ", " << y;
            }
        }
    }
}

TEST(Png, ReadsPalettesOfEveryDepthWithTheirTransparency) {
    for (const int depth : {1, 2, 4, 8}) {
        constexpr int kWidth = 13;  // not a whole number of bytes at the small depths
        constexpr int kHeight = 5;
        PngFile file(3, depth, 1, kWidth, kHeight);
        const int colors = 1 << depth;
        std::string palette;
        for (int entry = 0; entry < colors; ++entry)
            palette += {static_cast<char>(entry * 3 % 256), char(100), static_cast<char>(255 - entry)};
        file.appendChunk("PLTE", palette);
        // Gives alpha to the first two entries only: 0 is fully transparent and 1 about half.
        file.appendChunk("tRNS", std::string{char(0), char(128)});  // the rest stay opaque
        const std::vector<uint8_t> raw = noise(file.rowBytes() * kHeight, depth);
        file.appendPixels(raw);

        const std::optional<Image> image = Png::read(file.bytes(), Alpha::Premultiplied);
        ASSERT_TRUE(image) << "depth " << depth;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const int bit = x * depth;
                // The leftmost pixel sits in the highest bits. At depth 2, x = 5 starts at bit 10:
                // byte 1, shifted right by 8 - 2 - 2 = 4 and masked with 3.
                const int entry = raw[y * file.rowBytes() + bit / 8] >> (8 - depth - bit % 8) & (colors - 1);
                const int alpha = entry == 0 ? 0 : entry == 1 ? 128 : 255;
                // Adding 127 rounds to the nearest: 100 at alpha 128 gives 12927 / 255 = 50. The
                // reader has to round the same way, as the comparison is exact.
                const auto times = [&](int channel) { return static_cast<uint8_t>((channel * alpha + 127) / 255); };
                ASSERT_EQ(pixelAt(*image, x, y),
                          (Rgba{times(entry * 3 % 256), times(100), times(255 - entry), static_cast<uint8_t>(alpha)}))
                    << "depth " << depth << " at " << x << ", " << y;
            }
        }
    }
}

TEST(Png, PremultipliesOnlyWhatIsTranslucent) {
    PngFile file(6, 8, 4, 3, 1);
    // One row of three pixels with the same colour: opaque, about half and fully transparent. At
    // 128 the 200 becomes 200 x 128 / 255, about 100; at 0 the colour is lost altogether.
    file.appendPixels({200, 100, 50, 255, 200, 100, 50, 128, 200, 100, 50, 0});
    const std::optional<Image> image = Png::read(file.bytes(), Alpha::Premultiplied);
    ASSERT_TRUE(image);
    EXPECT_EQ(pixelAt(*image, 0, 0), (Rgba{200, 100, 50, 255}));
    EXPECT_EQ(pixelAt(*image, 1, 0), (Rgba{100, 50, 25, 128}));
    EXPECT_EQ(pixelAt(*image, 2, 0), (Rgba{0, 0, 0, 0}));
}

// What it does not read is left to the general decoder: other kinds of file, and damaged ones.
TEST(Png, LeavesOtherKindsAndDamagedFilesAlone) {
    const auto picture = [](int colorType, int depth, int channels) {
        PngFile file(colorType, depth, channels, 4, 4);
        // Colour type 3 needs a palette; 256 entries cover every index that a byte can hold.
        if (colorType == 3) file.appendChunk("PLTE", std::string(3 * 256, '\x40'));
        file.appendPixels(noise(file.rowBytes() * 4, 7));
        return file;
    };
    EXPECT_FALSE(Png::read(picture(6, 16, 4).bytes(), Alpha::Straight)) << "16 bits a channel";
    EXPECT_FALSE(Png::read(picture(0, 4, 1).bytes(), Alpha::Straight)) << "grey of less than a byte";
    PngFile keyed(2, 8, 3, 4, 4);
    // The length is given because the text begins with a zero byte, at which a plain C string
    // would end.
    keyed.appendChunk("tRNS", std::string("\0\1\0\2\0\3", 6));
    keyed.appendPixels(noise(keyed.rowBytes() * 4, 7));
    EXPECT_FALSE(Png::read(keyed.bytes(), Alpha::Straight)) << "a transparent colour";
    PngFile interlaced = picture(6, 8, 4);
    // The last byte of the header's data, the interlace method: 8 of signature, 8 of length and
    // type, then 12 more fields' bytes come before it.
    interlaced.text()[28] = 1;
    EXPECT_FALSE(Png::read(interlaced.bytes(), Alpha::Straight)) << "interlaced";

    PngFile good = picture(3, 8, 1);
    ASSERT_TRUE(Png::read(good.bytes(), Alpha::Straight));
    const std::span<const uint8_t> whole = good.bytes();
    // Stops short of the closing IEND chunk, whose 12 bytes carry no pixels, so each of these cuts
    // loses some of what comes before it.
    for (size_t length = 0; length < whole.size() - 12; ++length) {
        EXPECT_FALSE(Png::read(whole.first(length), Alpha::Straight)) << "cut after " << length << " bytes";
    }
    const auto read = [](const std::string& bytes) {
        return Png::read({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, Alpha::Straight);
    };
    std::string wider = good.text();
    // The lowest byte of the width, which was 4.
    wider[19] = 5;  // a column more than the pixels hold
    EXPECT_FALSE(read(wider));
    // A damaged byte anywhere may still give a picture, but only a whole one.
    for (size_t at = 8; at < good.text().size(); ++at) {
        std::string damaged = good.text();
        // The mask has bits set, so the byte is sure to change.
        damaged[at] = static_cast<char>(damaged[at] ^ 0x5A);
        if (const std::optional<Image> image = read(damaged)) {
            EXPECT_EQ(image->bytes.size(), size_t(image->width) * image->height * Image::kChannels) << "at " << at;
        }
    }
}
