/*
 * Turns picture files and canvases kept in memory into GL textures, as late as possible. Uploads
 * happen in bind(); prefetch() and prepare() merely start the decoding on another thread, and
 * uploadPrepared() then binds at most one finished picture a frame. A texture counts as uploaded
 * while the surface number it stored equals the present one, so raising that number makes older GL
 * names stale without visiting the textures. The variables below are shared without a lock; of
 * this code, decode() alone may run off the engine thread.
 */
#include "engine/draw/Texture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <chrono>
#include <utility>

#include "engine/base/Log.h"

namespace engine {
namespace {

int surfaceNumber = 0;
// Engine thread only.
std::vector<std::weak_ptr<Texture>> prepared;
// Prepared before there was a surface to draw on.
std::vector<std::weak_ptr<Texture>> awaitingSurface;
bool hasSurface = false;
size_t pictureBytesUploaded = 0;
uint64_t framesEnded = 0;
PixelFormat uploadFormat = PixelFormat::Rgba8888;

// A file that cannot be read becomes one transparent pixel, so bind() still has something valid to
// upload.
Image decode(const std::filesystem::path& file) {
    Image image = Image::load(file, Alpha::Premultiplied);
    if (image.bytes.empty()) {
        Log::missing("picture", file.filename().string());
        return {1, 1, {0, 0, 0, 0}};
    }
    return image;
}

// Each byte pushes its upper four bits in from the right, so the first channel ends up highest,
// where GL_UNSIGNED_SHORT_4_4_4_4 wants it: FF 80 40 FF gives F, F8, F84 and at last F84F. This
// relies on the vector starting at zero.
std::vector<uint16_t> toRgba4444(const Image& image) {
    std::vector<uint16_t> pixels(image.bytes.size() / Image::kChannels);
    for (size_t at = 0; at < image.bytes.size(); ++at) {
        uint16_t& pixel = pixels[at / Image::kChannels];
        pixel = static_cast<uint16_t>(pixel << 4 | image.bytes[at] >> 4);
    }
    return pixels;
}

}  // namespace

Texture::Texture(std::filesystem::path file, float density) : m_file(std::move(file)), m_density(density) {}

Texture::Texture(Image canvas) : m_canvasSize(canvas.width, canvas.height), m_canvas(std::move(canvas.bytes)) {}

std::shared_ptr<Texture> Texture::coverage(int width, int height) {
    constexpr int kChannels = 2;  // luminance and alpha
    auto texture = std::make_shared<Texture>(Image{});
    texture->m_canvasSize = {width, height};
    texture->m_canvasChannels = kChannels;
    texture->m_canvas.assign(static_cast<size_t>(width) * height * kChannels, 0);
    return texture;
}

// A name from an earlier surface is left alone: on the present one the same number may belong to
// another texture, and surfaceChanged() has already set the sum to 0. For a canvas m_bytes is 0.
Texture::~Texture() {
    if (!isUploaded()) return;
    glDeleteTextures(1, &m_name);
    pictureBytesUploaded -= m_bytes;
}

void Texture::surfaceChanged(bool exists) {
    ++surfaceNumber;
    hasSurface = exists;
    pictureBytesUploaded = 0;
    if (!exists) return;
    for (const std::weak_ptr<Texture>& waiting : std::exchange(awaitingSurface, {})) {
        if (const std::shared_ptr<Texture> texture = waiting.lock()) texture->prepare();
    }
}

bool Texture::awaitsUpload() {
    return std::ranges::any_of(prepared, [](const std::weak_ptr<Texture>& texture) { return !texture.expired(); });
}

size_t Texture::pictureBytes() {
    return pictureBytesUploaded;
}

uint64_t Texture::frameNumber() {
    return framesEnded;
}

void Texture::setUploadFormat(PixelFormat format) {
    uploadFormat = format;
}

bool Texture::isUploaded() const {
    return m_name != 0 && m_surface == surfaceNumber;
}

// m_decoding stays valid until bind() takes the result, so a second call starts nothing. A future
// from std::async waits in its destructor, so destroying the texture during decoding blocks until
// that ends.
void Texture::prefetch() {
    if (hasSurface && !m_file.empty() && !isUploaded() && !m_decoding.valid()) {
        m_decoding = std::async(std::launch::async, decode, m_file);
    }
}

void Texture::prepare() {
    if (!hasSurface && !m_file.empty()) {
        // Kept to the live ones, as a game without a surface may run for long.
        std::erase_if(awaitingSurface, [this](const std::weak_ptr<Texture>& waiting) {
            return waiting.expired() || waiting.lock().get() == this;
        });
        awaitingSurface.push_back(weak_from_this());
        return;
    }
    const bool wasDecoding = m_decoding.valid();
    prefetch();
    if (!wasDecoding && m_decoding.valid()) prepared.push_back(weak_from_this());
}

void Texture::uploadPrepared() {
    ++framesEnded;
    // Dead entries go first, because the search below uses the result of lock() unchecked.
    std::erase_if(prepared, [](const std::weak_ptr<Texture>& texture) { return texture.expired(); });
    const auto ready = std::ranges::find_if(prepared, [](const std::weak_ptr<Texture>& texture) {
        const auto& decoding = texture.lock()->m_decoding;
        // An invalid future means that the texture has been bound since; its entry is taken off
        // the list and uses up this frame's turn.
        return !decoding.valid() || decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    if (ready == prepared.end()) return;
    const std::shared_ptr<Texture> texture = ready->lock();
    prepared.erase(ready);
    if (!texture->isUploaded()) texture->bind();
}

// The changed rows form one range from m_dirtyTop up to, but not including, m_dirtyBottom; equal
// values mean none. paint(10, 5) and then paint(30, 2) give 10 to 32, so the untouched rows
// between are sent too.
std::span<uint8_t> Texture::paint(int top, int rows) {
    const bool clean = m_dirtyTop == m_dirtyBottom;
    m_dirtyTop = clean ? top : std::min(m_dirtyTop, top);
    m_dirtyBottom = clean ? top + rows : std::max(m_dirtyBottom, top + rows);
    return m_canvas;
}

void Texture::bind() {
    m_lastUse = framesEnded;
    const GLenum canvasFormat = m_canvasChannels == Image::kChannels ? GL_RGBA : GL_LUMINANCE_ALPHA;
    if (isUploaded()) {
        glBindTexture(GL_TEXTURE_2D, m_name);
        if (m_dirtyTop != m_dirtyBottom) {
            const auto width = static_cast<int>(m_canvasSize.width);
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, m_dirtyTop, width, m_dirtyBottom - m_dirtyTop, canvasFormat,
                            GL_UNSIGNED_BYTE, &m_canvas[size_t(m_dirtyTop) * width * m_canvasChannels]);
        }
    } else if (m_file.empty()) {
        upload(m_canvasSize, canvasFormat, GL_UNSIGNED_BYTE, m_canvas.data());
    } else {
        // get() waits if the decoding still runs and leaves the future invalid, so that a later
        // surface can start a new one.
        const Image image = m_decoding.valid() ? m_decoding.get() : decode(m_file);
        m_opaque = image.isOpaque();
        const Size pixels(image.width, image.height);
        const bool small = uploadFormat == PixelFormat::Rgba4444;
        if (small) {
            upload(pixels, GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4, toRgba4444(image).data());
        } else {
            upload(pixels, GL_RGBA, GL_UNSIGNED_BYTE, image.bytes.data());
        }
        m_bytes = image.bytes.size() / (small ? 2 : 1);
        pictureBytesUploaded += m_bytes;
    }
    m_dirtyTop = m_dirtyBottom = 0;
}

void Texture::upload(Size pixels, unsigned format, unsigned type, const void* bytes) {
    m_surface = surfaceNumber;
    m_pixelSize = pixels;
    glGenTextures(1, &m_name);
    glBindTexture(GL_TEXTURE_2D, m_name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Rows are packed without padding: a coverage canvas 5 pixels wide has rows of 10 bytes, where
    // GL's default alignment of 4 would step by 12.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), static_cast<int>(pixels.width),
                 static_cast<int>(pixels.height), 0, format, type, bytes);
}

}  // namespace engine
