/*
 * Reads, measures and saves pictures, and answers questions about their pixels. Loading tries the
 * engine's own PNG reader first and falls back to SDL_image, whose result is converted to the same
 * packed RGBA layout. Measuring decodes nothing: it picks the numbers out of the file's header.
 */
#include "engine/draw/Image.h"

#include <SDL_image.h>

#include <fstream>

#include "engine/draw/Png.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Bytes 01 2C give 300. Past the end of the file the value is meaningless, but the stream has
// failed, which measure checks last.
int readBigEndian(std::istream& file, int bytes) {
    unsigned value = 0;
    while (bytes-- > 0) value = value << 8 | (file.get() & 0xFF);
    return static_cast<int>(value);
}

Size measurePng(std::istream& file) {
    // The signature takes 8 bytes, the first chunk's length and name 4 each.
    constexpr int kSizeOffset = 16;
    file.seekg(kSizeOffset);
    const int width = readBigEndian(file, 4);
    return {width, readBigEndian(file, 4)};
}

// Starts behind the opening mark, which measure has read, and hops from segment to segment up to
// the frame header. That holds a precision byte, then the height before the width.
Size measureJpeg(std::istream& file) {
    constexpr int kBaselineFrame = 0xFFC0;
    constexpr int kProgressiveFrame = 0xFFC2;
    while (file) {
        const int marker = readBigEndian(file, 2);
        const int length = readBigEndian(file, 2);
        if (marker >= kBaselineFrame && marker <= kProgressiveFrame) {
            file.ignore(1);
            const int height = readBigEndian(file, 2);
            return {readBigEndian(file, 2), height};
        }
        // A segment's length counts its own two bytes: 16 leaves 14 to skip.
        file.ignore(std::max(length - 2, 0));
    }
    return {};
}

}  // namespace

Image Image::load(const std::filesystem::path& path, Alpha alpha) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    std::vector<uint8_t> bytes(file ? static_cast<size_t>(file.tellg()) : 0);
    file.seekg(0);
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // The reader is given the alpha mode, so premultiplyAlpha is left to the path below.
    if (std::optional<Image> image = Png::read(bytes, alpha)) return std::move(*image);

    [[maybe_unused]] static const int decoders = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    const Surface decoded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1),
                          SDL_FreeSurface);
    if (!decoded) return {};
    const Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) return {};
    const auto* pixels = static_cast<const uint8_t*>(rgba->pixels);
    // SDL does not pad rows of four-byte pixels, so this copies exactly width * height * 4 bytes,
    // as colorAt expects.
    Image image{rgba->w, rgba->h, {pixels, pixels + rgba->pitch * rgba->h}};
    if (alpha == Alpha::Premultiplied) image.premultiplyAlpha();
    return image;
}

Size Image::measure(const std::filesystem::path& path) {
    constexpr int kPngMark = 0x8950;
    constexpr int kJpegMark = 0xFFD8;
    std::ifstream file(path, std::ios::binary);
    const int mark = readBigEndian(file, 2);
    const Size size = mark == kPngMark ? measurePng(file) : mark == kJpegMark ? measureJpeg(file) : Size();
    return file ? size : Size();
}

bool Image::savePng(const std::filesystem::path& path) const {
    // The surface borrows the pixels without copying them. SDL asks for a mutable pointer, though
    // saving only reads.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(bytes.data()), width, height, 32,
                                                             width * kChannels, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

Color Image::colorAt(int x, int y) const {
    // Rows are stored from the top: at height 10, y 0 is row 9. x must be below width, or the
    // index falls in another row.
    const size_t at = (static_cast<size_t>(height - 1 - y) * width + x) * kChannels;
    return {bytes.at(at), bytes.at(at + 1), bytes.at(at + 2)};
}

// Must run once only, as a second pass would darken the colours again. Adding 127 rounds to the
// nearest: 201 at alpha 128 gives 101, not 100.
void Image::premultiplyAlpha() {
    for (uint8_t *pixel = bytes.data(), *end = pixel + bytes.size(); pixel != end; pixel += kChannels) {
        if (pixel[3] == 255) continue;
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * pixel[3] + 127) / 255;
    }
}

// An image without pixels counts as opaque.
bool Image::isOpaque() const {
    for (size_t at = 3; at < bytes.size(); at += kChannels) {
        if (bytes[at] != 255) return false;
    }
    return true;
}

}  // namespace engine
