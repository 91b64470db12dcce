#pragma once

#include <string_view>
#include <vector>

#include "pub/Engine.h"

class StrokeLabel;

// A bar over a ladder of stages, such as the experience of each hero level. It shows the progress within the stage and
// rolls over into its neighbours. Centred on the node's origin.
class ScrollProcessBar : public Sprite {
public:
    static ScrollProcessBar* create(int total, std::vector<int> ladder) {
        return make<ScrollProcessBar>(total, std::move(ladder));
    }
    bool init(int total, std::vector<int> ladder);

    void setProcess(int total);
    void addProcess(int delta);
    void setRolling(float seconds) { m_rollSeconds = seconds; }
    void setForeAndBack(std::string_view fill, std::string_view background);
    void setLabel(StrokeLabel* label);
    void setLabelVisual(bool visible);

private:
    void roll();
    void rollOver(float endPercent, float restartPercent);
    void refreshLabels();
    int stageSize() const { return m_ladder[m_stage]; }
    bool atLastStage() const { return m_stage + 1 == m_ladder.size(); }

    std::vector<int> m_ladder;
    size_t m_stage = 0;
    int m_progress = 0;
    float m_rollSeconds = 0.3f;
    bool m_showsCount = true;
    Sprite* m_background = nullptr;
    ProgressTimer* m_timer = nullptr;
    StrokeLabel* m_count = nullptr;
    StrokeLabel* m_topLevel = nullptr;
};
