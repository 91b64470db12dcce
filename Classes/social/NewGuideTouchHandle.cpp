/*
 * Builds the animated tap pointer and keeps its frames running. Both factories fill m_picture, but
 * m_ring exists only for the glove, so playhander is for gloves alone. One shared arrow is kept in
 * a singleton holder between jumps.
 */
#include "social/NewGuideTouchHandle.h"

#include "ui/Ui.h"

namespace {

constexpr int kGloveZ = 9999;

struct JumpPointer : Object {
    Ref<NewGuideTouchHandle> arrow;
};

}  // namespace

NewGuideTouchHandle* NewGuideTouchHandle::create() {
    auto* pointer = make<NewGuideTouchHandle>();
    auto* arrow = Sprite::create("arrow0.png");
    pointer->setContentSize(arrow->getContentSize());
    pointer->setAnchorPoint(Anchor::Centre);
    pointer->m_picture = pointer->place(arrow, {.at = pointer->centre(), .z = 1});
    pointer->playArrow();
    return pointer;
}

// The fingertip and the ring are at the node's position.
NewGuideTouchHandle* NewGuideTouchHandle::createWithGlove() {
    auto* pointer = make<NewGuideTouchHandle>();
    pointer->m_picture = pointer->place(Sprite::create(), {.at = {56, -52}, .z = 1});
    pointer->m_ring = pointer->place(Sprite::create(), {.scale = 2});
    pointer->setAnchorPoint(Anchor::TopLeft);
    pointer->setZOrder(kGloveZ);
    pointer->playhander();
    return pointer;
}

// A held arrow is reused with its animation restarted. Placing it in the scene is left to the
// caller.
NewGuideTouchHandle* NewGuideTouchHandle::getAchivementInstance() {
    auto& arrow = singleton<JumpPointer>()->arrow;
    if (arrow) {
        arrow->playArrow();
    } else {
        arrow = create();
        arrow->setTag(ButtonTag::kGuidePointer);
    }
    return arrow;
}

void NewGuideTouchHandle::removeAchivementGuiderView() {
    // The holder is emptied first, so the next request builds a new arrow. With none held this
    // does nothing.
    if (const auto arrow = std::exchange(singleton<JumpPointer>()->arrow, nullptr)) arrow->removeFromParent();
}

void NewGuideTouchHandle::playArrow() {
    // The flipbook runs forever, so a second call without this stop would stack another one on the
    // same sprite.
    m_picture->stopAllActions();
    m_picture->runAction(act::forever(ui::flipbook("arrow{}.png", 4, 0.2f)));
}

void NewGuideTouchHandle::playhander() {
    m_picture->runAction(ui::flipbook("Newbie guide_hand{}.png", 2, 0.4f));
    // The last step calls this method again, so the ring's sequence sets the length of each round
    // for the glove too.
    m_ring->runAction(act::sequence(act::delay(0.6f), ui::flipbook("newbieGuiderHuan-0{}.png", 8, 0.05f),
                                    act::call({this, &NewGuideTouchHandle::playhander})));
}
