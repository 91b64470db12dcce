#include "engine/draw/Texture.h"

#include <GLES2/gl2.h>

#include "engine/base/Log.h"

namespace engine {
namespace {

int surfaceNumber = 0;
bool hasSurface = false;
PixelFormat uploadFormat = PixelFormat::Rgba8888;

Image decode(const std::filesystem::path& file) {
    Image image = Image::load(file);
    if (image.bytes.empty()) {
        Log::missing("picture", file.filename().string());
        return {1, 1, {0, 0, 0, 0}};
    }
    image.premultiplyAlpha();
    return image;
}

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

Texture::Texture(Image canvas) : m_canvas(std::move(canvas)) {}

Texture::~Texture() {
    if (isUploaded()) glDeleteTextures(1, &m_name);
}

void Texture::surfaceChanged(bool exists) {
    ++surfaceNumber;
    hasSurface = exists;
}

void Texture::setUploadFormat(PixelFormat format) {
    uploadFormat = format;
}

bool Texture::isUploaded() const {
    return m_name != 0 && m_surface == surfaceNumber;
}

void Texture::prefetch() {
    if (hasSurface && !m_file.empty() && !isUploaded() && !m_decoding.valid()) {
        m_decoding = std::async(std::launch::async, decode, m_file);
    }
}

Image& Texture::paint(int top, int rows) {
    const bool clean = m_dirtyTop == m_dirtyBottom;
    m_dirtyTop = clean ? top : std::min(m_dirtyTop, top);
    m_dirtyBottom = clean ? top + rows : std::max(m_dirtyBottom, top + rows);
    return m_canvas;
}

void Texture::bind() {
    if (isUploaded()) {
        glBindTexture(GL_TEXTURE_2D, m_name);
        if (m_dirtyTop != m_dirtyBottom) {
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, m_dirtyTop, m_canvas.width, m_dirtyBottom - m_dirtyTop, GL_RGBA,
                            GL_UNSIGNED_BYTE, &m_canvas.bytes[m_dirtyTop * m_canvas.width * Image::kChannels]);
        }
    } else if (m_file.empty()) {
        upload(m_canvas, PixelFormat::Rgba8888);
    } else {
        upload(m_decoding.valid() ? m_decoding.get() : decode(m_file), uploadFormat);
    }
    m_dirtyTop = m_dirtyBottom = 0;
}

void Texture::upload(const Image& image, PixelFormat format) {
    m_surface = surfaceNumber;
    m_pixelSize = {image.width, image.height};
    m_opaque = !m_file.empty() && image.isOpaque();
    glGenTextures(1, &m_name);
    glBindTexture(GL_TEXTURE_2D, m_name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const auto send = [&](GLenum type, const void* pixels) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, type, pixels);
    };
    if (format == PixelFormat::Rgba4444) {
        send(GL_UNSIGNED_SHORT_4_4_4_4, toRgba4444(image).data());
    } else {
        send(GL_UNSIGNED_BYTE, image.bytes.data());
    }
}

}  // namespace engine
