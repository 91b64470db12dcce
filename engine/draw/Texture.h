#pragma once

#include <filesystem>
#include <future>
#include <memory>
#include <span>

#include "engine/draw/Image.h"
#include "engine/draw/Pictures.h"

namespace engine {

// Pixels for the GPU. Nothing is decoded or uploaded until it is needed, so a run without a surface costs nothing.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    // `density` is texture pixels to a point.
    Texture(std::filesystem::path file, float density);
    // One that stays in memory, to be painted on; its pixels are premultiplied.
    explicit Texture(Image canvas);
    // A canvas for letters, of two bytes a pixel that both hold the coverage: it draws as premultiplied white, in half
    // the memory of a canvas of colours.
    static std::shared_ptr<Texture> coverage(int width, int height);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    // A surface says when it has come, or was lost; all textures are uploaded afresh after either.
    static void surfaceChanged(bool exists);
    static void setUploadFormat(PixelFormat format);

    float density() const { return m_density; }
    // Starts decoding in the background, if there is a surface to draw on.
    void prefetch();
    // The same, ahead of need: once decoded, the picture is uploaded after a frame, so that the first frame to show it
    // has nothing left to do. Before there is a surface, that waits for one. Only for a texture owned by a shared
    // pointer.
    void prepare();
    // After a frame: uploads one of the prepared pictures whose decoding has finished, which costs a few milliseconds.
    // It also ends the frame that lastUse() counts in.
    static void uploadPrepared();
    // Whether a prepared picture still waits for its upload.
    static bool awaitsUpload();
    // What the pictures read from files hold on the surface now, in bytes; a canvas belongs to its owner and is not
    // counted.
    static size_t pictureBytes();
    // The number of the frame that last bound it; frames are counted from the first.
    uint64_t lastUse() const { return m_lastUse; }
    static uint64_t frameNumber();
    // For a canvas: its rows from `top` on will be changed. All its bytes, `canvasChannels()` to a pixel, top row
    // first.
    std::span<uint8_t> paint(int top, int rows);
    int canvasChannels() const { return m_canvasChannels; }

    // Binds it, uploading first if need be. The other two are known only then.
    void bind();
    Size pixelSize() const { return m_pixelSize; }
    bool isOpaque() const { return m_opaque; }

    // On the present surface.
    bool isUploaded() const;

private:
    void upload(Size pixels, unsigned format, unsigned type, const void* bytes);

    std::filesystem::path m_file;
    float m_density = 1;
    std::future<Image> m_decoding;
    Size m_canvasSize;
    int m_canvasChannels = Image::kChannels;
    std::vector<uint8_t> m_canvas;
    int m_dirtyTop = 0;
    int m_dirtyBottom = 0;
    unsigned m_name = 0;
    int m_surface = 0;
    Size m_pixelSize;
    bool m_opaque = false;
    size_t m_bytes = 0;  // on the surface, for a picture read from a file
    uint64_t m_lastUse = 0;
};

}  // namespace engine
