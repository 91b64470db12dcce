/*
 * Draws text in one line from a ready-made sheet of characters. A font's description is parsed
 * once into a table that is kept for the life of the process, and labels point into it. Measuring
 * and drawing take the same walk over the text, so the content size and the letters agree. init
 * must come first: setString and draw use the font without a check.
 */
#include <cstdlib>
#include <map>
#include <sstream>

#include "engine/base/Files.h"
#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "engine/draw/Label.h"
#include "engine/draw/Renderer.h"

namespace engine {

struct BitmapFont {
    struct Character {
        Rect source;
        Vec2 offset;  // from the pen and the top of the line, y down
        float advance = 0;
    };

    FramePtr sheet;
    float lineHeight = 0;
    std::map<char32_t, Character> characters;
};

namespace {

// The value of `key=` in a line of the font file, without its quotes.
std::string field(const std::string& line, const std::string& key) {
    // The space and the sign pin down the whole key, so that "x" does not match "xoffset=". The 2
    // added below steps over both.
    size_t start = line.find(' ' + key + '=');
    if (start == line.npos) return {};
    start += key.size() + 2;
    const bool quoted = line[start] == '"';
    if (quoted) ++start;
    // A value at the end of the line has no closing space: find gives npos, and substr takes what
    // is left.
    return line.substr(start, line.find(quoted ? '"' : ' ', start) - start);
}

// A file that cannot be read gives a font with no sheet and no characters: its labels measure 0
// and draw nothing.
BitmapFont loadFont(std::string_view fileName) {
    const auto text = Files::readResource(fileName);
    if (!text) Log::missing("font", fileName);
    BitmapFont font;
    std::istringstream lines(text.value_or(""));
    for (std::string line; std::getline(lines, line);) {
        const auto number = [&](const char* key) { return std::atoi(field(line, key).c_str()); };
        if (line.starts_with("common ")) font.lineHeight = static_cast<float>(number("lineHeight"));
        if (line.starts_with("page ")) font.sheet = Pictures::get(field(line, "file"));
        if (!line.starts_with("char ")) continue;
        font.characters[number("id")] = {{number("x"), number("y"), number("width"), number("height")},
                                         {number("xoffset"), number("yoffset")},
                                         static_cast<float>(number("xadvance"))};
    }
    return font;
}

// Calls visit(character, penX) for each character that the font has, and answers the width of them all.
template <class Visit>
float walk(const BitmapFont& font, std::string_view text, Visit visit) {
    float pen = 0;
    for (const char32_t code : Utf8::decode(text)) {
        const auto found = font.characters.find(code);
        if (found == font.characters.end()) continue;
        visit(found->second, pen);
        pen += found->second.advance;
    }
    return pen;
}

}  // namespace

bool BitmapLabel::init(std::string_view text, std::string_view fontFile) {
    // A map never moves its entries, so m_font stays good while other fonts are added.
    const auto [entry, isNew] = immortal<std::map<std::string, BitmapFont>>().try_emplace(std::string(fontFile));
    if (isNew) entry->second = loadFont(fontFile);
    m_font = &entry->second;
    setAnchorPoint(Anchor::Centre);
    setString(text);
    return true;
}

void BitmapLabel::setString(std::string_view text) {
    m_text = text;
    setContentSize({walk(*m_font, text, [](const auto&, float) {}), m_font->lineHeight});
}

void BitmapLabel::draw(Renderer& renderer, const Transform& world) {
    if (!m_font->sheet) return;
    walk(*m_font, m_text, [&](const BitmapFont::Character& character, float pen) {
        const Size size = character.source.size();
        // Offsets run down from the top of the line, points up from the bottom. At height 40, an
        // offset of 6 and a character 20 high put the lower edge at 14.
        const Vec2 corner(pen + character.offset.x, height() - character.offset.y - size.height);
        // Character positions count from the corner of the sheet, which may itself lie anywhere in
        // a larger texture.
        renderer.quad(m_font->sheet->texture, world, Rect(corner, size),
                      Rect(m_font->sheet->rect.origin() + character.source.origin(), size), {getColor(), getOpacity()});
    });
}

}  // namespace engine
