#pragma once

#include "pub/Engine.h"

class StrokeLabel;

// A bar that fills as time passes, with the time left over it. It either counts by itself and calls back at the end,
// or shows whatever text its owner gives it.
class CountdownProgress : public Sprite {
public:
    enum class TextMode { Duration, Clock };  // "1h 5m" or "01:05:00"

    // Without text the bar does not count. The callback's sender is the bar.
    static CountdownProgress* create(int elapsed, int total, const std::string& background, const std::string& bar,
                                     bool showText, TextMode mode, Callback onFinished);
    static CountdownProgress* createWithText(int elapsed, int total, const std::string& background,
                                             const std::string& bar, TextMode mode = TextMode::Duration);
    bool init(int elapsed, int total, const std::string& background, const std::string& bar, TextMode mode);

    // Runs the bar afresh, that many times as fast as the clock; the text is left alone.
    void reset(int elapsed, int total, int speed = 1);
    void setText(const std::string& time);
    void setFontColor(Color color);
    void setFontSize(int size);
    void setStrokeSize(int size);
    // The top of the bar or of the time written over it, whichever is higher, in the parent's space.
    float top() const;

private:
    void addLabel(int z, int tag);
    std::string timeText() const;
    void countDown();

    Ref<ProgressTimer> m_bar;
    Ref<StrokeLabel> m_label;
    TextMode m_mode = TextMode::Duration;
    int m_total = 0;
    int m_endTime = 0;  // server seconds
    Callback m_onFinished;
};
