#include "engine/draw/Label.h"

#include <algorithm>
#include <ranges>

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

constexpr char32_t kFirstIdeographic = 0x2E80;
constexpr std::u32string_view kNeverStartsLine = U" ,.!?:;)%，。！？：；、）》」”…";
constexpr std::u32string_view kNeverEndsLine = U"(（《「“";
// What a number counts in Chinese, written after it: a line never parts "59分" nor "3小时", nor a time of two units,
// "5时59分".
constexpr std::u32string_view kUnits = U"秒 分 分钟 时 小时 天 次 级 星 个 倍 名 点 张 支 场 座 颗 处 格 段 章 元 元宝";
constexpr float kRoundingSlack = 1e-3f;  // of the room, so that a line exactly as wide as its room fits

bool mayBreakBetween(char32_t before, char32_t after) {
    if (kNeverStartsLine.find(after) != kNeverStartsLine.npos) return false;
    if (kNeverEndsLine.find(before) != kNeverEndsLine.npos) return false;
    return before == U' ' || before >= kFirstIdeographic || after >= kFirstIdeographic;
}

// No line starts with the sign of a number: "生命值+20%" never parts a bonus from its figure.
bool beginsSignedNumber(std::u32string_view text, size_t at) {
    return (text[at] == U'+' || text[at] == U'-') && at + 1 < text.size() && text[at + 1] >= U'0' &&
           text[at + 1] <= U'9';
}

bool isDigit(char32_t code) {
    return code >= U'0' && code <= U'9';
}

// How many characters of the unit that the text counts in at `at`, after a digit; 0 where none follows a digit.
size_t unitAfterNumber(std::u32string_view text, size_t at) {
    if (at == 0 || !isDigit(text[at - 1])) return 0;
    size_t longest = 0;
    for (const auto piece : std::views::split(kUnits, U' ')) {
        const std::u32string_view unit(piece.begin(), piece.end());
        if (text.substr(at).starts_with(unit)) longest = std::max(longest, unit.size());
    }
    return longest;
}

// A Chinese character, not a Chinese punctuation mark.
bool isHan(char32_t code) {
    constexpr std::pair<char32_t, char32_t> kHan[] = {
        {0x3400, 0x4DBF}, {0x4E00, 0x9FFF}, {0xF900, 0xFAFF}, {0x20000, 0x3FFFF}};
    return std::ranges::any_of(kHan, [code](const auto& range) { return range.first <= code && code <= range.second; });
}

std::vector<std::u32string>& phrases() {
    return immortal<std::vector<std::u32string>>();
}

enum class Break : char { Never, Free, InsidePhrase };

// breaks[i] says whether a line may begin at text[i]; a paragraph holds no new line.
std::vector<Break> breaksOf(std::u32string_view text) {
    std::vector<Break> breaks(text.size(), Break::Never);
    for (size_t i = 1, unitEnd = 0; i < text.size(); ++i) {
        const bool countsOn = i == unitEnd && isDigit(text[i]);  // the next figure of "5时59分"
        unitEnd = std::max(unitEnd, i + unitAfterNumber(text, i));
        if (i >= unitEnd && !countsOn && mayBreakBetween(text[i - 1], text[i]) && !beginsSignedNumber(text, i)) {
            breaks[i] = Break::Free;
        }
    }
    for (const std::u32string& phrase : phrases()) {
        for (size_t at = text.find(phrase); at != text.npos; at = text.find(phrase, at + 1)) {
            for (size_t i = at + 1; i < at + phrase.size(); ++i) {
                if (breaks[i] == Break::Free) breaks[i] = Break::InsidePhrase;
            }
        }
    }
    return breaks;
}

float measure(Font& font, std::u32string_view text) {
    float width = 0;
    for (const char32_t code : text) width += font.advance(code);
    return width;
}

// The width of the widest piece of the paragraph that no line may break inside, at font size 1.
float widestPiece(Font& font, std::u32string_view text, const std::vector<Break>& breaks) {
    float widest = 0;
    for (size_t start = 0; start < text.size();) {
        size_t end = start + 1;
        while (end < text.size() && breaks[end] == Break::Never) ++end;
        std::u32string_view piece = text.substr(start, end - start);
        while (piece.ends_with(U' ')) piece.remove_suffix(1);
        widest = std::max(widest, measure(font, piece));
        start = end;
    }
    return widest;
}

// How many characters go on the line that starts the text. Spaces may hang over the end. A phrase kept whole breaks
// only where the line holds nothing before it; a word wider than the line is never split, it runs over.
size_t fittingLength(Font& font, std::u32string_view text, const Break* breaks, float room) {
    size_t lastBreak = 0;
    size_t lastBreakInPhrase = 0;
    float width = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (i > 0 && breaks[i] != Break::Never) (breaks[i] == Break::Free ? lastBreak : lastBreakInPhrase) = i;
        width += font.advance(text[i]);
        if (room > 0 && width > room + kRoundingSlack && i > 0 && text[i] != U' ') {
            if (lastBreak > 0) return lastBreak;
            if (lastBreakInPhrase > 0) return lastBreakInPhrase;
            size_t next = i + 1;
            while (next < text.size() && breaks[next] == Break::Never) ++next;
            return next;
        }
    }
    return text.size();
}

struct Paragraph {
    std::u32string_view text;
    std::vector<Break> breaks;
};

std::vector<Paragraph> paragraphsOf(std::u32string_view text) {
    std::vector<Paragraph> paragraphs;
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find(U'\n', start), text.size());
        const std::u32string_view paragraph = text.substr(start, end - start);
        paragraphs.push_back({paragraph, breaksOf(paragraph)});
        start = end + 1;
    }
    // A last new line starts no line of its own.
    if (paragraphs.size() > 1 && paragraphs.back().text.empty()) paragraphs.pop_back();
    if (text.empty()) paragraphs.clear();
    return paragraphs;
}

// Where the lines of the paragraph begin, each line filled as far as it goes.
std::vector<size_t> lineStarts(Font& font, const Paragraph& paragraph, float room) {
    std::vector<size_t> starts{0};
    for (size_t at = 0;;) {
        at += fittingLength(font, paragraph.text.substr(at), paragraph.breaks.data() + at, room);
        if (at >= paragraph.text.size()) return starts;
        starts.push_back(at);
    }
}

std::u32string_view withoutTrailing(std::u32string_view text, std::u32string_view marks) {
    return text.substr(0, text.find_last_not_of(marks) + 1);
}

// A paragraph of Chinese does not end on a line of one character (with the marks that follow it): the piece before it
// goes down too, where the last line has room for it and the line above keeps a piece.
void endOnMoreThanOneCharacter(Font& font, const Paragraph& paragraph, float room, std::vector<size_t>& starts) {
    if (starts.size() < 2) return;
    const size_t last = starts.back();
    const std::u32string_view alone = withoutTrailing(paragraph.text.substr(last), kNeverStartsLine);
    if (alone.size() != 1 || !isHan(alone.front())) return;
    for (size_t at = last - 1; at > starts[starts.size() - 2]; --at) {
        if (paragraph.breaks[at] != Break::Free) continue;
        const std::u32string_view moved = withoutTrailing(paragraph.text.substr(at), U" ");
        if (measure(font, moved) <= room + kRoundingSlack) starts.back() = at;
        return;
    }
}

// wraps collects the positions in the text where a line begins that is not the start of a paragraph.
std::vector<Line> breakIntoLines(Font& font, std::u32string_view whole, const std::vector<Paragraph>& paragraphs,
                                 float room, std::vector<size_t>& wraps) {
    std::vector<Line> lines;
    wraps.clear();
    for (const Paragraph& paragraph : paragraphs) {
        std::vector<size_t> starts = lineStarts(font, paragraph, room);
        endOnMoreThanOneCharacter(font, paragraph, room, starts);
        for (size_t n = 0; n < starts.size(); ++n) {
            const bool ends = n + 1 == starts.size();
            std::u32string_view line =
                paragraph.text.substr(starts[n], ends ? paragraph.text.npos : starts[n + 1] - starts[n]);
            if (n > 0) wraps.push_back(static_cast<size_t>(line.data() - whole.data()));
            if (!ends) line = withoutTrailing(line, U" ");
            lines.push_back({line, measure(font, line)});
        }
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
    const std::vector<Break> breaks = breaksOf(decoded);
    if (std::ranges::find(breaks, Break::Free) == breaks.end()) return;  // no line breaks inside it anyway
    if (std::ranges::find(phrases(), decoded) == phrases().end()) phrases().push_back(std::move(decoded));
}

const std::vector<std::u32string>& phrasesKeptWhole() {
    return phrases();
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
    m_wraps.clear();
    m_textBox = {};
    if (!m_font || m_fontSize <= 0) return;
    const std::u32string text = Utf8::decode(m_text);
    const std::vector<Paragraph> paragraphs = paragraphsOf(text);
    float size = m_fontSize;
    // Words are never split: a box narrower than its widest word makes the text smaller.
    if (m_box.width > 0) {
        for (const Paragraph& paragraph : paragraphs) {
            const float piece = widestPiece(*m_font, paragraph.text, paragraph.breaks);
            if (piece * size > m_box.width) size = m_box.width / piece;
        }
    }
    std::vector<Line> lines = breakIntoLines(*m_font, text, paragraphs, m_box.width / size, m_wraps);
    const auto blockHeight = [&] { return static_cast<float>(lines.size()) * kLineHeight * size; };
    // The gaps above the first line and below the last may stick out of the box.
    const auto overflows = [&] { return m_box.height > 0 && blockHeight() - (kLineHeight - 1) * size > m_box.height; };
    while (overflows() && size - 1 >= m_fontSize * kSmallestFit) {
        size -= 1;
        lines = breakIntoLines(*m_font, text, paragraphs, m_box.width / size, m_wraps);
    }
    if (m_maxWidth > 0 && widest(lines) * size > m_maxWidth) size = m_maxWidth / widest(lines);
    m_fittedSize = size;
    setContentSize({m_box.width > 0 ? m_box.width : std::ceil(widest(lines) * size),
                    m_box.height > 0 ? m_box.height : std::ceil(blockHeight())});

    float lineBottom = height() - (height() - blockHeight()) * shareOf(m_verticalAlign);
    const float widestLine = widest(lines) * size;
    m_textBox = Rect((width() - widestLine) * shareOf(m_align), lineBottom - blockHeight(), widestLine, blockHeight());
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
