#include "engine/draw/Label.h"

#include <algorithm>

#include "engine/base/Immortal.h"
#include "engine/base/Utf8.h"
#include "engine/draw/Font.h"
#include "engine/draw/Renderer.h"

namespace engine {
namespace {

// As shares of the font size. They centre a Chinese character in its line.
constexpr float kLineHeight = 1.2f;
constexpr float kBaseline = 0.22f;

constexpr float kSmallestFit = 0.55f;  // of the font size, for a box that is too small
constexpr int kLargestRaster = 192;

struct Line {
    std::u32string_view text;
    float width = 0;  // at font size 1
};

bool mayBreakBetween(char32_t before, char32_t after) {
    constexpr char32_t kFirstIdeographic = 0x2E80;
    constexpr std::u32string_view kNeverStartsLine = U" ,.!?:;)%，。！？：；、）》」”…";
    constexpr std::u32string_view kNeverEndsLine = U"(（《「“";
    if (kNeverStartsLine.find(after) != kNeverStartsLine.npos) return false;
    if (kNeverEndsLine.find(before) != kNeverEndsLine.npos) return false;
    return before == U' ' || before >= kFirstIdeographic || after >= kFirstIdeographic;
}

std::vector<std::u32string>& phrasesKeptWhole() {
    return immortal<std::vector<std::u32string>>();
}

// glued[i] is true where text[i - 1] and text[i] belong to one phrase kept whole.
std::vector<bool> gluedPositions(std::u32string_view text) {
    std::vector<bool> glued(text.size() + 1, false);
    for (const std::u32string& phrase : phrasesKeptWhole()) {
        for (size_t at = text.find(phrase); at != text.npos; at = text.find(phrase, at + 1)) {
            std::fill(glued.begin() + static_cast<std::ptrdiff_t>(at + 1),
                      glued.begin() + static_cast<std::ptrdiff_t>(at + phrase.size()), true);
        }
    }
    return glued;
}

float measure(Font& font, std::u32string_view text) {
    float width = 0;
    for (const char32_t code : text) width += font.advance(code);
    return width;
}

// How many characters go on the line that starts the text, which holds no new line. Spaces may hang over the end.
// A phrase kept whole breaks only where the line holds nothing before it.
size_t fittingLength(Font& font, std::u32string_view text, float room) {
    const std::vector<bool> glued = gluedPositions(text);
    size_t lastBreak = 0;
    size_t lastBreakInPhrase = 0;
    float width = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (i > 0 && mayBreakBetween(text[i - 1], text[i])) (glued[i] ? lastBreakInPhrase : lastBreak) = i;
        width += font.advance(text[i]);
        if (room > 0 && width > room + 1e-3f && i > 0 && text[i] != U' ') {
            if (lastBreak > 0) return lastBreak;
            return lastBreakInPhrase > 0 ? lastBreakInPhrase : i;
        }
    }
    return text.size();
}

std::vector<Line> breakIntoLines(Font& font, std::u32string_view text, float room) {
    std::vector<Line> lines;
    while (!text.empty()) {
        const std::u32string_view paragraph = text.substr(0, text.find(U'\n'));
        std::u32string_view line = paragraph.substr(0, fittingLength(font, paragraph, room));
        const bool wrapped = line.size() < paragraph.size();
        text.remove_prefix(std::min(text.size(), line.size() + (wrapped ? 0 : 1)));
        while (wrapped && line.ends_with(U' ')) line.remove_suffix(1);
        lines.push_back({line, measure(font, line)});
    }
    return lines;
}

float widest(const std::vector<Line>& lines) {
    return lines.empty() ? 0 : std::ranges::max(lines, {}, &Line::width).width;
}

// 0 for the start, 1/2 for the centre, 1 for the end.
template <class Alignment>
float shareOf(Alignment alignment) {
    return static_cast<float>(alignment) / 2;
}

}  // namespace

void keepWhole(std::string_view phrase) {
    std::u32string decoded = Utf8::decode(phrase);
    if (decoded.size() > 1 && std::ranges::find(phrasesKeptWhole(), decoded) == phrasesKeptWhole().end()) {
        phrasesKeptWhole().push_back(std::move(decoded));
    }
}

bool Label::init(std::string_view text, std::string_view font, float fontSize, Size box, Align align,
                 VerticalAlign verticalAlign) {
    setAnchorPoint(Anchor::Centre);
    m_text = text;
    m_font = &Font::named(font);
    m_fontSize = fontSize;
    m_box = box;
    setAlignment(align, verticalAlign);
    return true;
}

void Label::setString(std::string_view text) {
    if (text == m_text) return;
    m_text = text;
    layOut();
}

void Label::setFontSize(float size) {
    m_fontSize = size;
    layOut();
}

void Label::setBox(Size box) {
    m_box = box;
    layOut();
}

void Label::setAlignment(Align align, VerticalAlign verticalAlign) {
    m_align = align;
    m_verticalAlign = verticalAlign;
    layOut();
}

void Label::setOutline(Color color, float width) {
    m_outlineColor = color;
    m_outlineWidth = width;
}

void Label::setMaxWidth(float width) {
    m_maxWidth = width;
    layOut();
}

void Label::layOut() {
    m_letters.clear();
    if (!m_font || m_fontSize <= 0) return;
    const std::u32string text = Utf8::decode(m_text);
    float size = m_fontSize;
    std::vector<Line> lines = breakIntoLines(*m_font, text, m_box.width / size);
    const auto blockHeight = [&] { return static_cast<float>(lines.size()) * kLineHeight * size; };
    // The gaps above the first line and below the last may stick out of the box.
    const auto overflows = [&] { return m_box.height > 0 && blockHeight() - (kLineHeight - 1) * size > m_box.height; };
    while (overflows() && size - 1 >= m_fontSize * kSmallestFit) {
        size -= 1;
        lines = breakIntoLines(*m_font, text, m_box.width / size);
    }
    if (m_maxWidth > 0 && widest(lines) * size > m_maxWidth) size = m_maxWidth / widest(lines);
    m_fittedSize = size;
    setContentSize({m_box.width > 0 ? m_box.width : std::ceil(widest(lines) * size),
                    m_box.height > 0 ? m_box.height : std::ceil(blockHeight())});

    float lineBottom = height() - (height() - blockHeight()) * shareOf(m_verticalAlign);
    for (const Line& line : lines) {
        lineBottom -= kLineHeight * size;
        Vec2 pen((width() - line.width * size) * shareOf(m_align), lineBottom + kBaseline * size);
        for (const char32_t code : line.text) {
            if (code > U' ') m_letters.push_back({code, pen});
            pen.x += m_font->advance(code) * size;
        }
    }
}

// While its scale is changing, a label is stretched rather than drawn afresh at every size on the way.
int Label::chooseRasterSize(float wanted) {
    const auto pixels = [](float size) {
        return static_cast<int>(std::lround(std::clamp<float>(size, 1, kLargestRaster)));
    };
    const int size = pixels(wanted);
    if (m_rasterSize == 0) m_rasterSize = std::max(size, pixels(m_fittedSize));
    if (std::exchange(m_lastWantedSize, size) == size) m_rasterSize = size;
    return m_rasterSize;
}

void Label::draw(Renderer& renderer, const Transform& world) {
    if (m_letters.empty() || !world.apply(Rect({}, getContentSize())).intersects(renderer.scope().clip)) return;
    const float pixelsPerPoint = renderer.pixelsPerPoint();
    const float wanted = m_fittedSize * std::hypot(world.c, world.d) * pixelsPerPoint;
    const int rasterSize = chooseRasterSize(wanted);
    // Upright text at its own size is sharpest with each glyph on whole pixels.
    const bool snaps = world.b == 0 && world.a == world.d && world.a > 0 && std::abs(wanted - rasterSize) <= 0.5f;
    const float pointsPerTexel = m_fittedSize / static_cast<float>(rasterSize);
    const Transform glyphSpace = snaps ? Transform{.a = 1 / pixelsPerPoint, .d = 1 / pixelsPerPoint}
                                       : world * Transform{.a = pointsPerTexel, .d = pointsPerTexel};

    const auto drawLetters = [&](Color color, float outline) {
        for (const Letter& letter : m_letters) {
            const Glyph& glyph = m_font->glyph(letter.code, rasterSize, outline / pointsPerTexel);
            if (!glyph.texture) continue;
            const Vec2 pixel = world.apply(letter.pen) * pixelsPerPoint;
            const Vec2 pen = snaps ? Vec2(std::round(pixel.x), std::round(pixel.y)) : letter.pen / pointsPerTexel;
            renderer.quad(glyph.texture, glyphSpace, Rect(pen + glyph.box.origin(), glyph.box.size()), glyph.source,
                          {color, getOpacity()});
        }
    };
    if (m_outlineWidth > 0) drawLetters(m_outlineColor, m_outlineWidth);
    drawLetters(getColor(), 0);
}

}  // namespace engine
