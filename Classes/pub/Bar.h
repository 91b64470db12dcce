#pragma once

#include <string_view>

#include "pub/Engine.h"

class StrokeLabel;

// A fill that is uncovered over a frame, with a caption above. It has the frame's size and anchor (0, 0).
class Bar : public Node {
public:
    using From = ProgressTimer::From;

    static Bar* BarWithImageAndText(int value, int maximum, From side, std::string_view fill, std::string_view frame,
                                    bool fillOverFrame, std::string_view caption);

    StrokeLabel* getTextLabel() const { return m_caption; }
    int getValue() const { return m_value; }
    void setValue(int value);

private:
    ProgressTimer* m_timer = nullptr;
    StrokeLabel* m_caption = nullptr;
    int m_value = 0;
    int m_maximum = 0;
};
