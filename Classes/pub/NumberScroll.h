#pragma once

#include "pub/Engine.h"

class SimpleX9ProcessBar;
class StrokeLabel;

// Rolls the number in a label, and its bar, to a new value while an icon pulses. It need not be in the scene: keep it
// in a Ref.
class NumberScroll : public Node {
public:
    enum class Layout { FlushLeft, AsPlaced };

    // Starts from the label's text. All but the label may be null.
    static NumberScroll* create(StrokeLabel* label, Node* icon, Layout layout = Layout::AsPlaced,
                                SimpleX9ProcessBar* bar = nullptr, Callback onFinished = {});

    // Without a time, the distance sets it.
    void setValue(int target, float seconds = 0);

private:
    void tick();
    void finish();

    Weak<StrokeLabel> m_label;
    Weak<Node> m_icon;
    Weak<SimpleX9ProcessBar> m_bar;
    Callback m_onFinished;
    float m_iconScale = 1;
    int m_current = 0;
    int m_target = 0;
    int m_step = 1;
};
