#pragma once

#include <string>
#include <string_view>

#include "pub/Engine.h"

// The outlined text that nearly every screen uses. Its size is what it shows, whatever the interface's scale, and the
// node's colour is the text's. ui::label in "ui/Ui.h" is the short way to make one.
class StrokeLabel : public Label {
public:
    static const char* getCharacterFont();
    static const char* getIMPACTFont();
    static const char* getFZPTYFont() { return getIMPACTFont(); }

    static StrokeLabel* create(std::string_view words, float fontSize, std::string_view font, float strokeSize,
                               Color fontColor = kWhite, Color strokeColor = kBlack, Size box = {},
                               Align align = Align::Centre, VerticalAlign verticalAlign = VerticalAlign::Top);

    const std::string& getText() const { return getString(); }
    void setText(std::string_view words) { setString(words); }
    void setNumber(int64_t number) { setString(std::to_string(number)); }
    void setFontColor(Color color) { setColor(color); }
    void setStrokeColor(Color color);
    void setStrokeSize(float size);

private:
    float m_strokeSize = 0;
};
