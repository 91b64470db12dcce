#pragma once

#include "pub/SimpleButton.h"

// Hold to repeat: a tap calls back once on release, and holding calls back at every interval.
class ContinuousControlButton : public SimpleButton {
public:
    static ContinuousControlButton* create() { return make<ContinuousControlButton>(); }

    void setScheduleTarget(Callback callback) { m_callback = std::move(callback); }
    void setScheduleTime(float seconds) { m_interval = seconds; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    void fire();

    Callback m_callback;
    float m_interval = 0.3f;
    bool m_fired = false;
};
