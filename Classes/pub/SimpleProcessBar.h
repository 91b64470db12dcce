#pragma once

#include <string_view>

#include "pub/Engine.h"

// A bar whose fill is squeezed to value / maximum, centred on the node's origin. The background starts in front.
class SimpleProcessBar : public Sprite {
public:
    static constexpr int kFillTag = 21;
    static constexpr int kBackgroundTag = 22;

    static SimpleProcessBar* create(std::string_view background, std::string_view fill, int value, int maximum) {
        return make<SimpleProcessBar>(background, fill, value, maximum);
    }
    bool init(std::string_view background, std::string_view fill, int value, int maximum);

    void setValue(int value) { setValue(value, m_maximum); }
    void setValue(int value, int maximum);
    void replaceFore(std::string_view fill) { m_fill->setPicture(fill); }
    void backgroundInFont();
    void processInFont();

private:
    Sprite* m_fill = nullptr;
    Sprite* m_background = nullptr;
    int m_maximum = 0;
};
