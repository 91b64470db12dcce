#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

// Whether the colour of a pixel is already multiplied by its alpha, as drawing wants it.
enum class Alpha { Straight, Premultiplied };

// Pixels in memory: red, green, blue and alpha bytes, top row first. Safe on any thread.
struct Image {
    static constexpr int kChannels = 4;

    int width = 0;
    int height = 0;
    std::vector<uint8_t> bytes;

    // Of a PNG or JPEG file; empty, or 0, when it cannot be read. measure() reads only the file's head.
    static Image load(const std::filesystem::path& path, Alpha alpha = Alpha::Straight);
    static Size measure(const std::filesystem::path& path);
    bool savePng(const std::filesystem::path& path) const;

    // y counts from the bottom, like window points.
    Color colorAt(int x, int y) const;
    void premultiplyAlpha();
    bool isOpaque() const;
};

}  // namespace engine
