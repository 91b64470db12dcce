/*
 * Tells a tap from a scroll: a press that turns into a drag ends as a cancel, without click or
 * sound. m_moved lasts from one touch begin to the next.
 */
#include "pub/ScrollControlButton.h"

#include "pub/AudioUtils.h"

namespace {
// Compared with each single move step, not with the whole distance travelled.
constexpr float kLongestStepOfATap = 18;
}

bool ScrollControlButton::onTouchBegan(const Touch& touch) {
    if (!SimpleButton::onTouchBegan(touch)) return false;
    m_moved = false;
    return true;
}

void ScrollControlButton::onTouchMoved(const Touch& touch) {
    if (touch.delta().length() > kLongestStepOfATap || listWasDragged()) m_moved = true;
    SimpleButton::onTouchMoved(touch);
}

void ScrollControlButton::onTouchEnded(const Touch& touch) {
    // SimpleButton's cancel also frees the touch mutex.
    if (m_moved) return onTouchCancelled(touch);
    if (isTouchInside(touch)) AudioUtils::playSound(Sound::kClick);
    SimpleButton::onTouchEnded(touch);
}

// A slow drag takes the button along under the finger, so the release would land on it.
bool ScrollControlButton::listWasDragged() const {
    for (Node* node = getParent(); node; node = node->getParent()) {
        const auto* list = dynamic_cast<ScrollView*>(node);
        if (list && list->isDragging() && list->isTouchMoved()) return true;
    }
    return false;
}
