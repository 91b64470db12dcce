#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Node.h"

namespace engine {

class Font;
struct BitmapFont;

enum class Align { Left, Centre, Right };
enum class VerticalAlign { Top, Centre, Bottom };

// Says which font file (and which face of a collection) draws a font name. Other names get a plain sans-serif face.
void mapFont(std::string_view name, std::string_view file, int faceIndex = 0);

// A phrase, such as a name, that a wrapped line never breaks inside while the phrase fits on a line of its own.
// Phrases are kept for the life of the process; set them on the engine thread before labels are laid out.
void keepWhole(std::string_view phrase);
const std::vector<std::u32string>& phrasesKeptWhole();

// UTF-8 text in the node's colour, anchored at its centre. It knows its size at once, and stays sharp at any scale.
// A box of width 0 never wraps; a box of height 0 is as tall as the text. Text taller than its box is made smaller.
// A line breaks after a space or beside a Chinese character, never inside a word: a word wider than the box makes the
// text smaller. No line starts with the sign of a number ("生命值 / +20%") nor parts a number from its Chinese unit
// ("59 / 分"), and a paragraph of Chinese ends on a line of one character only where the line above has no piece to
// spare for it.
class Label : public Node {
public:
    static Label* create(std::string_view text, std::string_view font, float fontSize, Size box = {},
                         Align align = Align::Centre, VerticalAlign verticalAlign = VerticalAlign::Top) {
        return make<Label>(text, font, fontSize, box, align, verticalAlign);
    }
    bool init(std::string_view text, std::string_view font, float fontSize, Size box = {}, Align align = Align::Centre,
              VerticalAlign verticalAlign = VerticalAlign::Top);

    const std::string& getString() const { return m_text; }
    void setString(std::string_view text);
    float getFontSize() const { return m_fontSize; }
    void setFontSize(float size);
    void setBox(Size box);
    void setAlignment(Align align, VerticalAlign verticalAlign);
    // A border around every letter; it does not count in the size.
    void setOutline(Color color, float width);
    Color getOutlineColor() const { return m_outlineColor; }
    // Makes the text smaller whenever it would be wider than this; 0 lifts the limit.
    void setMaxWidth(float width);
    // The share of its font size that the text is drawn at, below 1 when it was made smaller to fit.
    float fitScale() const { return m_fontSize > 0 ? m_fittedSize / m_fontSize : 1; }
    // Where the wrapping began a line, as positions of characters (not bytes) in the text; new lines not included.
    const std::vector<size_t>& wraps() const { return m_wraps; }
    // Where the lines stand in the node's own space: narrower than the content when a wider box holds them.
    Rect textBox() const { return m_textBox; }

    std::string visibleText() const override { return m_text; }

protected:
    void draw(Renderer& renderer, const Transform& world) override;

private:
    struct Letter {
        char32_t code;
        Vec2 pen;
    };

    void layOut();
    int chooseRasterSize(float wanted);

    std::string m_text;
    Font* m_font = nullptr;
    float m_fontSize = 0;
    float m_fittedSize = 0;
    float m_maxWidth = 0;
    Size m_box;
    Align m_align = Align::Centre;
    VerticalAlign m_verticalAlign = VerticalAlign::Top;
    Color m_outlineColor = kBlack;
    float m_outlineWidth = 0;
    std::vector<Letter> m_letters;
    std::vector<size_t> m_wraps;
    Rect m_textBox;
    int m_rasterSize = 0;
    int m_lastWantedSize = 0;
};

// One line of text in a font of pictures (a ".fnt" file in the BMFont text format). Anchored at its centre.
class BitmapLabel : public Node {
public:
    static BitmapLabel* create(std::string_view text, std::string_view fontFile) {
        return make<BitmapLabel>(text, fontFile);
    }
    bool init(std::string_view text, std::string_view fontFile);

    const std::string& getString() const { return m_text; }
    void setString(std::string_view text);

    std::string visibleText() const override { return m_text; }

protected:
    void draw(Renderer& renderer, const Transform& world) override;

private:
    std::string m_text;
    const BitmapFont* m_font = nullptr;
};

}  // namespace engine
