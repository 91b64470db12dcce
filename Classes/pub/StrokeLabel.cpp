#include "pub/StrokeLabel.h"

// Both names are left to the engine's bold sans-serif, which stays legible under an outline at the smallest sizes.
const char* StrokeLabel::getCharacterFont() {
    return "REVA_VUVER.ORA";
}

const char* StrokeLabel::getIMPACTFont() {
    return "IMPACT_0.ttf";
}

StrokeLabel* StrokeLabel::create(std::string_view words, float fontSize, std::string_view font, float strokeSize,
                                 Color fontColor, Color strokeColor, Size box, Align align,
                                 VerticalAlign verticalAlign) {
    auto* label = make<StrokeLabel>(words, font, fontSize, box, align, verticalAlign);
    if (!label) return nullptr;
    label->setColor(fontColor);
    label->m_strokeSize = strokeSize;
    label->setStrokeColor(strokeColor);
    return label;
}

void StrokeLabel::setStrokeColor(Color color) {
    // Any wider, and the outline closes up the gaps in small ideographs.
    constexpr float kOutlinePerStroke = 0.85f;
    setOutline(color, m_strokeSize * kOutlinePerStroke);
}

void StrokeLabel::setStrokeSize(float size) {
    m_strokeSize = size;
    setStrokeColor(getOutlineColor());
}
