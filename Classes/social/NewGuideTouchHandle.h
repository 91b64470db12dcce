#pragma once

#include "pub/Engine.h"

// The animated pointer that shows where to tap: an arrow that points down, or a tapping glove.
class NewGuideTouchHandle : public Node {
public:
    static NewGuideTouchHandle* create();
    static NewGuideTouchHandle* createWithGlove();

    // The one arrow that marks where a jump from a task or a hint has led, tagged ButtonTag::kGuidePointer.
    static NewGuideTouchHandle* getAchivementInstance();
    static void removeAchivementGuiderView();

private:
    void playArrow();
    void playhander();

    Sprite* m_picture = nullptr;
    Sprite* m_ring = nullptr;
};
