/*
 * Turns font names into FreeType faces and their characters into glyphs on a shared atlas page. A
 * name leads to a file and face index, and fonts are kept by that pair, so names mapped to the
 * same face share one Font and its caches. The atlas numbers its pages, and a Font compares that
 * number on each glyph request to learn that its cached glyphs lie on an older page. A name must
 * be mapped before it is asked for, or it gets the default face.
 */
#include "engine/draw/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_STROKER_H

#include <map>

#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/draw/Label.h"
#include "engine/draw/Texture.h"

namespace engine {
namespace {

using FaceId = std::pair<std::string, int>;

constexpr const char* kDefaultFile = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
constexpr int kSimplifiedChineseFace = 2;
constexpr float kSubpixels = 64;  // FreeType's lengths are in 1/64 pixel

// The library must exist before the stroker made from it. The one stroker serves all faces, so
// rasterise sets its radius anew before each use.
struct Fonts {
    Fonts() {
        FT_Init_FreeType(&library);
        FT_Stroker_New(library, &stroker);
    }

    FT_Library library = nullptr;
    FT_Stroker stroker = nullptr;
    std::map<std::string, FaceId, std::less<>> names;
    std::map<FaceId, Font> faces;
};

// Glyphs are packed in rows. A full page is left to the frame that still draws from it, and a new one is begun.
class GlyphAtlas {
public:
    int page() const { return m_page; }

    // A blank bitmap, or one too large for a page, gives a glyph without a texture, which takes no
    // room.
    Glyph add(const FT_Bitmap& bitmap, Vec2 bearing) {
        const int width = static_cast<int>(bitmap.width) + 2 * kMargin;
        const int height = static_cast<int>(bitmap.rows) + 2 * kMargin;
        if (bitmap.width == 0 || width > kSide || height > kSide) return {};
        makeRoom(width, height);
        const std::span<uint8_t> canvas = m_texture->paint(m_y, height);
        const int channels = m_texture->canvasChannels();
        for (unsigned row = 0; row < bitmap.rows; ++row) {
            // The index counts from the first row of the page, not from m_y: with m_x 100 and m_y
            // 50, the first pixel is 51 * 2048 + 101.
            uint8_t* target = &canvas[((m_y + kMargin + row) * kSide + m_x + kMargin) * channels];
            for (unsigned column = 0; column < bitmap.width; ++column) {
                target = std::fill_n(target, channels, bitmap.buffer[row * bitmap.pitch + column]);
            }
        }
        const Rect source(std::exchange(m_x, m_x + width), m_y, width, height);
        // The box takes in the margin, and its y runs up from the baseline. For 20 rows with their
        // top at 18, height is 22 and the box starts at 18 + 1 - 22 = -3, one pixel below the
        // letter.
        return {m_texture, source, Rect(bearing + Vec2(-kMargin, kMargin - height), source.size())};
    }

private:
    static constexpr int kSide = 2048;
    // Left unpainted round each glyph, so that smooth sampling at its edge does not pick up a
    // neighbour.
    static constexpr int kMargin = 1;

    void makeRoom(int width, int height) {
        if (m_x + width > kSide) {
            m_x = 0;
            m_y += std::exchange(m_rowHeight, 0);
        }
        // The first glyph also comes this way, so pages count from 1 and differ from the 0 a Font
        // starts with. Glyphs already handed out keep the old texture alive by their shared
        // pointers.
        if (!m_texture || m_y + height > kSide) {
            m_texture = Texture::coverage(kSide, kSide);
            m_x = m_y = m_rowHeight = 0;
            ++m_page;
        }
        m_rowHeight = std::max(m_rowHeight, height);
    }

    std::shared_ptr<Texture> m_texture;
    int m_page = 0;
    int m_x = 0;
    int m_y = 0;
    int m_rowHeight = 0;
};

}  // namespace

void mapFont(std::string_view name, std::string_view file, int faceIndex) {
    immortal<Fonts>().names[std::string(name)] = {std::string(file), faceIndex};
}

Font& Font::named(std::string_view name) {
    auto& fonts = immortal<Fonts>();
    const auto mapped = fonts.names.find(name);
    const FaceId id = mapped != fonts.names.end() ? mapped->second : FaceId(kDefaultFile, kSimplifiedChineseFace);
    // The Font is built in place, and only for a new id. The map never moves it, so the reference
    // lasts.
    return fonts.faces.try_emplace(id, id.first, id.second).first->second;
}

Font::Font(const std::string& file, int faceIndex) {
    const FT_Library library = immortal<Fonts>().library;
    if (FT_New_Face(library, file.c_str(), faceIndex, &m_face) == 0) return;
    // Null marks a font without a face: its advances are 0 and its glyphs blank.
    m_face = nullptr;
    Log::missing("font", file);
    // Text in the plain face is better than none.
    if (file != kDefaultFile && FT_New_Face(library, kDefaultFile, kSimplifiedChineseFace, &m_face) != 0) {
        m_face = nullptr;
    }
}

float Font::advance(char32_t code) {
    const auto [entry, isNew] = m_advances.try_emplace(code, 0);
    FT_Fixed units = 0;
    // Unscaled units do not depend on the pixel size that rasterise last set. An advance of 600 in
    // an em of 1000 gives 0.6. A failure leaves 0 in the cache and is not tried again.
    if (isNew && m_face && FT_Get_Advance(m_face, FT_Get_Char_Index(m_face, code), FT_LOAD_NO_SCALE, &units) == 0) {
        entry->second = static_cast<float>(units) / m_face->units_per_EM;
    }
    return entry->second;
}

const Glyph& Font::glyph(char32_t code, int pixelSize, float outline) {
    const int page = immortal<GlyphAtlas>().page();
    // Cleared before the lookup, never after, so the reference returned below holds until the next
    // call.
    if (std::exchange(m_atlasPage, page) != page) m_glyphs.clear();
    // Outlines are rounded to quarter pixels, which keeps nearly equal widths from filling the
    // atlas: 1.3 becomes 5 quarters, drawn as 1.25.
    const auto outlineQuarters = static_cast<uint16_t>(std::lround(outline * 4));
    // The code takes the upper 32 bits, the size and the outline 16 each. A size beyond 16 bits
    // would run into the code.
    const uint64_t key = uint64_t{code} << 32 | static_cast<uint64_t>(pixelSize) << 16 | outlineQuarters;
    const auto [entry, isNew] = m_glyphs.try_emplace(key);
    if (isNew) entry->second = rasterise(code, pixelSize, outlineQuarters / 4.0f);
    return entry->second;
}

Glyph Font::rasterise(char32_t code, int pixelSize, float outline) {
    FT_Glyph shape = nullptr;
    // The face is shared by all sizes, so the size is set before each load. Embedded bitmaps are
    // refused because the stroker needs a shape.
    if (!m_face || FT_Set_Pixel_Sizes(m_face, 0, pixelSize) != 0 ||
        FT_Load_Char(m_face, code, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0 ||
        FT_Get_Glyph(m_face->glyph, &shape) != 0) {
        return {};
    }
    if (outline > 0) {
        const FT_Stroker stroker = immortal<Fonts>().stroker;
        FT_Stroker_Set(stroker, std::lround(outline * kSubpixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                       0);
        // Takes the outer border only, which fills to a grown letter, and frees the shape it
        // replaces.
        FT_Glyph_StrokeBorder(&shape, stroker, false, true);
    }
    Glyph glyph;
    if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        const auto* drawn = reinterpret_cast<FT_BitmapGlyph>(shape);
        glyph = immortal<GlyphAtlas>().add(drawn->bitmap, {drawn->left, drawn->top});
    }
    // Frees the bitmap after a successful conversion, or the shape that a failed one left in
    // place.
    FT_Done_Glyph(shape);
    return glyph;
}

}  // namespace engine
