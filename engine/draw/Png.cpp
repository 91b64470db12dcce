/*
 * Turns a PNG held in memory into four-channel pixels, or into nothing as soon as a step fails.
 * read walks the chunks for the header, palette, transparency and compressed data, inflates that
 * data into rows that each start with a filter byte, and has unfilter restore them in place. RGBA
 * rows are then closed up in the same buffer, while other layouts go through expand into a second
 * one. The accepted Header drives the later sizes and offsets, so it has to come first. Nothing is
 * kept between calls.
 */
#include "engine/draw/Png.h"

#include <libdeflate.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace engine::Png {
namespace {

constexpr std::array<uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// Bounds the memory a header can ask for: 8192 by 8192 at four channels is 268,435,456 bytes. It
// also lets both sides fit an int in Image.
constexpr uint32_t kLargestSide = 8192;
constexpr int kOpaque = 255;

enum ColorType : uint8_t { Grey = 0, Rgb = 2, Indexed = 3, GreyAlpha = 4, Rgba = 6 };
enum Filter : uint8_t { None, Sub, Up, Average, Paeth };

struct Header {
    uint32_t width = 0;
    uint32_t height = 0;
    int depth = 0;
    int colorType = 0;
    int channels = 0;

    // Rounds up, because a row starts on a whole byte: 10 pixels of 1 bit give (10 + 7) / 8 = 2
    // bytes. The filter byte is not counted.
    size_t rowBytes() const { return (size_t{width} * channels * depth + 7) / 8; }
    // The distance to the same byte of the pixel before, which the filters look at.
    size_t pixelBytes() const { return std::max<size_t>(1, size_t(channels) * depth / 8); }
};

using Rgba8 = std::array<uint8_t, Image::kChannels>;

// Reads the first four bytes and ignores the rest, so the caller may pass a longer span but must
// ensure that four are there. 00 00 01 02 gives 258.
uint32_t bigEndian(std::span<const uint8_t> bytes) {
    return uint32_t{bytes[0]} << 24 | uint32_t{bytes[1]} << 16 | uint32_t{bytes[2]} << 8 | bytes[3];
}

// A pixel as the caller wants its alpha.
Rgba8 pixelOf(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha, Alpha mode) {
    if (mode == Alpha::Straight || alpha == kOpaque) return {red, green, blue, alpha};
    // Adding 127 rounds to the nearest value: 201 at alpha 128 gives (25728 + 127) / 255 = 101,
    // where plain division gives 100. A channel never ends up above its alpha.
    const auto times = [alpha](uint8_t channel) { return static_cast<uint8_t>((channel * alpha + 127) / 255); };
    return {times(red), times(green), times(blue), alpha};
}

std::optional<Header> readHeader(std::span<const uint8_t> data) {
    constexpr size_t kSize = 13;
    if (data.size() != kSize) return {};
    Header header{.width = bigEndian(data.subspan(0)),
                  .height = bigEndian(data.subspan(4)),
                  .depth = data[8],
                  .colorType = data[9]};
    const bool plain = data[10] == 0 && data[11] == 0 && data[12] == 0;  // deflate, adaptive filters, no interlace
    const bool sized =
        header.width > 0 && header.height > 0 && header.width <= kLargestSide && header.height <= kLargestSide;
    const bool indexedDepth = header.depth == 1 || header.depth == 2 || header.depth == 4 || header.depth == 8;
    switch (header.colorType) {
        case Grey: header.channels = 1; break;
        case Rgb: header.channels = 3; break;
        case Indexed: header.channels = 1; break;
        case GreyAlpha: header.channels = 2; break;
        case Rgba: header.channels = 4; break;
        default: return {};
    }
    // Only palette indices may be smaller than a byte. The other types must have 8 bits a channel,
    // because expand reads their channels as whole bytes.
    const bool depthFits = header.colorType == Indexed ? indexedDepth : header.depth == 8;
    if (!plain || !sized || !depthFits) return {};
    return header;
}

// Branch-free, so that the channels of a pixel are worked on side by side.
int paeth(int left, int up, int upLeft) {
    // The estimate is left + up - upLeft, and each distance is simplified from it. With left 10,
    // up 20 and upLeft 12 the estimate is 18, the distances are 8, 2 and 6, and up is returned.
    const int toLeft = std::abs(up - upLeft);
    const int toUp = std::abs(left - upLeft);
    const int toUpLeft = std::abs(left + up - 2 * upLeft);
    const int other = toUpLeft < toUp ? upLeft : up;
    // Ties go to left, then up, then upLeft. PNG fixes this order, and another one would decode
    // wrong pixels.
    return toLeft <= toUp && toLeft <= toUpLeft ? left : other;
}

#ifdef __SSE2__
// The same for four bytes a pixel, a whole pixel at a time, in lanes of 16 bits.
void paethPixels(uint8_t* line, const uint8_t* up, size_t width) {
    const __m128i zero = _mm_setzero_si128();
    // Copies through a word because rows have no alignment, then widens to 16 bits, as the
    // differences reach from -510 to 510.
    const auto load = [&](const uint8_t* bytes) {
        uint32_t word = 0;
        std::memcpy(&word, bytes, sizeof word);
        return _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(word)), zero);
    };
    const auto absolute = [&](__m128i value) { return _mm_max_epi16(value, _mm_sub_epi16(zero, value)); };
    const auto choose = [](__m128i mask, __m128i ifSet, __m128i ifClear) {
        return _mm_or_si128(_mm_and_si128(mask, ifSet), _mm_andnot_si128(mask, ifClear));
    };
    __m128i left = zero;
    __m128i upLeft = zero;
    for (size_t at = 0; at + 4 <= width; at += 4) {
        const __m128i above = load(up + at);
        const __m128i fromUp = _mm_sub_epi16(above, upLeft);
        const __m128i fromLeft = _mm_sub_epi16(left, upLeft);
        const __m128i toLeft = absolute(fromUp);
        const __m128i toUp = absolute(fromLeft);
        const __m128i toUpLeft = absolute(_mm_add_epi16(fromUp, fromLeft));
        const __m128i least = _mm_min_epi16(toLeft, _mm_min_epi16(toUp, toUpLeft));
        // Comparing with the least distance, up before upLeft here and left before both below,
        // keeps the tie order of paeth.
        const __m128i other = choose(_mm_cmpeq_epi16(toUp, least), above, upLeft);
        const __m128i predictor = choose(_mm_cmpeq_epi16(toLeft, least), left, other);
        uint32_t word = 0;
        std::memcpy(&word, line + at, sizeof word);
        // Added byte by byte, so each channel wraps modulo 256 without carrying into the next.
        const __m128i pixel =
            _mm_add_epi8(_mm_cvtsi32_si128(static_cast<int>(word)), _mm_packus_epi16(predictor, zero));
        word = static_cast<uint32_t>(_mm_cvtsi128_si32(pixel));
        std::memcpy(line + at, &word, sizeof word);
        // The next pixel is predicted from the restored pixel, not the stored one, which is why
        // the pixels of a row cannot be done in parallel.
        left = _mm_unpacklo_epi8(pixel, zero);
        upLeft = above;
    }
}
#endif

// `Step` is the pixel's bytes. As a constant it lets the pixel to the left stay in registers, which is what makes the
// most common filter of large pictures fast; 0 is for any other size, given as `step`.
template <size_t Step>
void unfilterRow(uint8_t filter, uint8_t* line, const uint8_t* up, size_t width, size_t step = Step) {
    switch (filter) {
        case Sub:
            // The first pixel has nothing to its left and stays as it is. Going forwards matters:
            // line[at - step] must already be restored.
            for (size_t at = step; at < width; ++at) line[at] += line[at - step];
            break;
        case Up:
            for (size_t at = 0; at < width; ++at) line[at] += up[at];
            break;
        case Average:
            for (size_t at = 0; at < std::min(step, width); ++at) line[at] += up[at] / 2;
            // The sum is formed as int and so keeps its ninth bit: 200 and 100 average to 150.
            for (size_t at = step; at < width; ++at) line[at] += static_cast<uint8_t>((line[at - step] + up[at]) / 2);
            break;
        case Paeth:
#ifdef __SSE2__
            if constexpr (Step == 4) return paethPixels(line, up, width);
#endif
            if constexpr (Step > 0) {
                // Left of the first pixel, both neighbours count as 0, which makes the predictor the pixel above.
                std::array<int, Step> left{};
                std::array<int, Step> upLeft{};
                for (size_t at = 0; at + Step <= width; at += Step) {
                    for (size_t channel = 0; channel < Step; ++channel) {
                        const int above = up[at + channel];
                        line[at + channel] += static_cast<uint8_t>(paeth(left[channel], above, upLeft[channel]));
                        left[channel] = line[at + channel];
                        upLeft[channel] = above;
                    }
                }
            } else {
                for (size_t at = 0; at < std::min(step, width); ++at) line[at] += up[at];
                for (size_t at = step; at < width; ++at) {
                    line[at] += static_cast<uint8_t>(paeth(line[at - step], up[at], up[at - step]));
                }
            }
            break;
        default: break;
    }
}

// In place: each row is its filter byte and then its bytes. False for an unknown filter.
bool unfilter(std::span<uint8_t> rows, const Header& header) {
    const size_t width = header.rowBytes();
    const size_t step = header.pixelBytes();
    // The first row has no row above, and the filters count the missing one as zeros.
    const std::vector<uint8_t> zeros(width);
    const uint8_t* up = zeros.data();
    for (size_t row = 0; row < header.height; ++row) {
        uint8_t* line = &rows[row * (width + 1)];
        const uint8_t filter = *line++;
        if (filter > Paeth) return false;
        if (step == 4) {
            unfilterRow<4>(filter, line, up, width);
        } else if (step == 3) {
            unfilterRow<3>(filter, line, up, width);
        } else if (step == 1) {
            unfilterRow<1>(filter, line, up, width);
        } else {
            unfilterRow<0>(filter, line, up, width, step);
        }
        // The next row is predicted from this restored one, so rows must go from top to bottom.
        up = line;
    }
    return true;
}

// The palette with its transparency, as pixels ready to use. An index past its end is opaque black.
std::array<Rgba8, 256> colorTable(std::span<const uint8_t> palette, std::span<const uint8_t> alphas, Alpha mode) {
    std::array<Rgba8, 256> table;
    table.fill({0, 0, 0, kOpaque});
    for (size_t entry = 0; entry < palette.size() / 3; ++entry) {
        const uint8_t alpha = entry < alphas.size() ? alphas[entry] : kOpaque;
        table[entry] = pixelOf(palette[entry * 3], palette[entry * 3 + 1], palette[entry * 3 + 2], alpha, mode);
    }
    return table;
}

// Calls convert with a row's start, past its filter byte, and a column, and writes the results one
// after another. The image's bytes must already be sized for width * height pixels.
template <class Convert>
void expandRows(std::span<const uint8_t> rows, const Header& header, Image& image, Convert convert) {
    const size_t width = header.rowBytes();
    auto* out = reinterpret_cast<Rgba8*>(image.bytes.data());
    for (size_t row = 0; row < header.height; ++row) {
        const uint8_t* line = &rows[row * (width + 1) + 1];
        for (size_t x = 0; x < header.width; ++x) *out++ = convert(line, x);
    }
}

// To four bytes a pixel, from any layout but RGBA's own.
void expand(std::span<const uint8_t> rows, const Header& header, const std::array<Rgba8, 256>& table, Alpha mode,
            Image& image) {
    const int depth = header.depth;
    switch (header.colorType) {
        case Indexed:
            expandRows(rows, header, image, [&](const uint8_t* line, size_t x) {
                const size_t bit = x * depth;
                // The leftmost pixel sits in the highest bits. At depth 2, x = 5 starts at bit 10:
                // byte 1, shift 8 - 2 - 2 = 4, mask 3. At depth 8 the shift is 0 and the mask 255.
                const int shift = 8 - depth - static_cast<int>(bit % 8);
                return table[(line[bit / 8] >> shift) & ((1 << depth) - 1)];
            });
            break;
        case Grey:
            expandRows(rows, header, image, [](const uint8_t* line, size_t x) {
                return Rgba8{line[x], line[x], line[x], kOpaque};
            });
            break;
        case GreyAlpha:
            expandRows(rows, header, image, [mode](const uint8_t* line, size_t x) {
                return pixelOf(line[x * 2], line[x * 2], line[x * 2], line[x * 2 + 1], mode);
            });
            break;
        // Only Rgb gets here: readHeader refuses unknown types, and read finishes RGBA before it
        // would call expand.
        default:
            expandRows(rows, header, image, [](const uint8_t* line, size_t x) {
                return Rgba8{line[x * 3], line[x * 3 + 1], line[x * 3 + 2], kOpaque};
            });
    }
}

}  // namespace

std::optional<Image> read(std::span<const uint8_t> file, Alpha alpha) {
    if (file.size() < kSignature.size() || !std::equal(kSignature.begin(), kSignature.end(), file.begin())) return {};
    std::optional<Header> header;
    std::span<const uint8_t> palette;
    std::span<const uint8_t> alphas;
    std::vector<uint8_t> compressed;
    constexpr size_t kFraming = 12;  // length, type and checksum
    for (size_t at = kSignature.size(); at + kFraming <= file.size();) {
        const size_t length = bigEndian(file.subspan(at));
        const std::string_view type(reinterpret_cast<const char*>(&file[at + 4]), 4);
        // Compared by subtraction, which cannot wrap because the loop condition guarantees
        // kFraming bytes; a huge length is refused before subspan uses it.
        if (length > file.size() - at - kFraming) return {};
        const std::span<const uint8_t> data = file.subspan(at + 8, length);
        at += length + kFraming;
        if (type == "IHDR") {
            header = readHeader(data);
            if (!header) return {};
        } else if (!header) {
            return {};
        } else if (type == "PLTE") {
            palette = data;
        } else if (type == "tRNS") {
            // A transparent colour of a picture without a palette is left to the general decoder.
            if (header->colorType != Indexed) return {};
            alphas = data;
        } else if (type == "IDAT") {
            // The IDAT chunks are pieces of one zlib stream, so they are joined before inflating.
            compressed.insert(compressed.end(), data.begin(), data.end());
        } else if (type == "IEND") {
            break;
        }
    }
    if (!header || (header->colorType == Indexed && palette.empty())) return {};

    const size_t rowBytes = header->rowBytes();
    const std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)> inflater(
        libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
    // With no place given for the actual size, libdeflate also fails when the output is shorter
    // than rows. Success therefore means that all of rows was filled, which unfilter relies on.
    const auto inflate = [&](std::span<uint8_t> rows) {
        return inflater &&
               libdeflate_zlib_decompress(inflater.get(), compressed.data(), compressed.size(), rows.data(),
                                          rows.size(), nullptr) == LIBDEFLATE_SUCCESS &&
               unfilter(rows, *header);
    };
    Image image{static_cast<int>(header->width), static_cast<int>(header->height)};
    if (header->colorType == Rgba) {
        // Already the pixels' own layout: the rows are closed up in place, with no second buffer of this size.
        image.bytes.resize((rowBytes + 1) * header->height);
        if (!inflate(image.bytes)) return {};
        for (size_t row = 0; row < header->height; ++row) {
            uint8_t* pixels = &image.bytes[row * rowBytes];
            // Row 2 of a picture 10 wide moves from byte 83 to byte 80. The ranges overlap, hence
            // memmove, and going down the picture never overwrites a row still to be moved.
            std::memmove(pixels, pixels + row + 1, rowBytes);
            if (alpha == Alpha::Straight) continue;
            for (uint8_t* pixel = pixels; pixel != pixels + rowBytes; pixel += Image::kChannels) {
                std::ranges::copy(pixelOf(pixel[0], pixel[1], pixel[2], pixel[3], alpha), pixel);
            }
        }
        image.bytes.resize(rowBytes * header->height);
        return image;
    }
    // Every byte is written by the inflater, so the buffer is not cleared first.
    const size_t size = (rowBytes + 1) * header->height;
    const std::unique_ptr<uint8_t[]> buffer = std::make_unique_for_overwrite<uint8_t[]>(size);
    if (!inflate({buffer.get(), size})) return {};
    // expandRows writes through a plain pointer, so the full size must be set before expand runs.
    image.bytes.resize(size_t{header->width} * header->height * Image::kChannels);
    expand({buffer.get(), size}, *header, colorTable(palette, alphas, alpha), alpha, image);
    return image;
}

}  // namespace engine::Png
