/*
 * Draws the picture in a grey child sprite at the lowest z, so that other children lie over it and
 * keep their colours.
 */
#include "pub/GraySprite.h"

#include <limits>

bool GraySprite::init(const FramePtr& frame) {
    if (!frame) return false;
    m_picture = place(Sprite::create(), {.z = std::numeric_limits<int>::min()});
    m_picture->setGrey(true);
    setDisplayFrame(frame);
    return true;
}

void GraySprite::setDisplayFrame(const FramePtr& frame) {
    m_picture->setFrame(frame);
    setContentSize(m_picture->getContentSize());
    m_picture->setPosition(centre());
}
