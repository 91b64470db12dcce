#pragma once

#include <string_view>

#include "pub/Engine.h"

// A bar of nine-slices, whose ends keep their shape, with an optional second value behind the first.
// It starts 223 wide and is anchored at its centre.
class SimpleX9ProcessBar : public Sprite {
public:
    struct Look {
        std::string_view background = "com_jindutiao.png";
        std::string_view fill = "com_jindutiao2.png";
        std::string_view secondFill;
        Rect insets{11, 11, 260, 23};  // the stretching part of every picture
        bool fromRight = false;
    };

    static SimpleX9ProcessBar* create(const Look& look, int value, int maximum, int secondValue = 0) {
        return make<SimpleX9ProcessBar>(look, value, maximum, secondValue);
    }
    bool init(const Look& look, int value, int maximum, int secondValue);

    void setValue(int value) { setValue(value, m_secondValue, m_maximum); }
    // Hides the second fill.
    void setValue(int value, int maximum) { setValue(value, 0, maximum); }
    void setValue(int value, int secondValue, int maximum);
    int getValue() const { return m_value; }
    int getMaximum() const { return m_maximum; }
    void setSize(float w, float h);
    void processInFont();
    void backgroundInFont();

private:
    void layOut();
    void layOutFill(NineSlice* fill, int value);

    NineSlice* m_background = nullptr;
    NineSlice* m_fill = nullptr;
    NineSlice* m_secondFill = nullptr;
    int m_value = 0;
    int m_secondValue = 0;
    int m_maximum = 0;
    float m_leastFillWidth = 0;
    bool m_fromRight = false;
};
