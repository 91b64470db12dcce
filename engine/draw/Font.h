#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Geometry.h"

struct FT_FaceRec_;

namespace engine {

class Texture;

// A letter drawn at one size, in the glyph atlas that all fonts share.
struct Glyph {
    std::shared_ptr<Texture> texture;  // null for a blank
    Rect source;
    Rect box;  // in pixels from the pen
};

// One face of a font file. Fonts live as long as the process. A file that cannot be read is reported, and the plain
// face draws in its place.
class Font {
public:
    static Font& named(std::string_view name);
    Font(const std::string& file, int faceIndex);

    // How far the pen moves, at font size 1.
    float advance(char32_t code);
    // With an outline, the letter grown by that many pixels. Good until the next call.
    const Glyph& glyph(char32_t code, int pixelSize, float outline);

private:
    Glyph rasterise(char32_t code, int pixelSize, float outline);

    FT_FaceRec_* m_face = nullptr;
    std::unordered_map<char32_t, float> m_advances;
    std::unordered_map<uint64_t, Glyph> m_glyphs;
    int m_atlasPage = 0;
};

}  // namespace engine
