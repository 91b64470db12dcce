/*
 * Builds buttons around a look or through CommponentGen, and lets one press at a time through
 * among the holders of a shared mutex. The mutex is taken when a touch begins and freed when it
 * ends or is cancelled; without a mutex the button is not restricted.
 */
#include "pub/SimpleButton.h"

#include "pub/CommponentGen.h"

SimpleButton* SimpleButton::create(Node* look) {
    auto* button = create();
    button->setLook(look);
    return button;
}

SimpleButton* SimpleButton::create(std::string_view picture) {
    return create(Sprite::create(picture));
}

SimpleButton* SimpleButton::create(float w, float h, std::string_view caption) {
    return CommponentGen::newControlButton(w, h, ButtonColor::Green, caption);
}

SimpleButton* SimpleButton::create(float w, float h, int amount, int resourceType) {
    return CommponentGen::newResControlButton(w, h, amount, resourceType);
}

SimpleButton* SimpleButton::create(float w, float h, NineSlice* look, std::string_view caption) {
    // Must come before create(), because setLook() copies the size of the look to the button.
    look->setContentSize({w, h});
    auto* button = create(look);
    CommponentGen::addCaption(button, caption);
    return button;
}

void SimpleButton::setLook(Node* look) {
    if (!look) return;
    setContentSize(look->boundingBox().size());
    setBackground(look);
}

void SimpleButton::unTouchClick() {
    if (m_touchMutex) m_touchMutex->setTouchClicking(false);
}

bool SimpleButton::onTouchBegan(const Touch& touch) {
    if (m_touchMutex && m_touchMutex->isTouchClicking()) return false;
    if (!Button::onTouchBegan(touch)) return false;
    // Taken only after Button accepts, so that a refused touch does not block the other holders.
    if (m_touchMutex) m_touchMutex->setTouchClicking(true);
    return true;
}

void SimpleButton::onTouchEnded(const Touch& touch) {
    Button::onTouchEnded(touch);
    unTouchClick();
}

void SimpleButton::onTouchCancelled(const Touch& touch) {
    Button::onTouchCancelled(touch);
    unTouchClick();
}
