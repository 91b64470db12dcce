/*
 * Stands between the finger and Menu: a touch starting outside the clip is refused, and one that
 * has moved since its start is ended as a cancel.
 */
#include "pub/MyMenu.h"

#include "pub/TouchPriority.h"

MyMenu* MyMenu::create(Rect clip, const std::vector<MenuItem*>& items) {
    auto* menu = make<MyMenu>();
    menu->m_clip = clip;
    menu->setTouchPriority(TouchPriority::kClipMenu);
    for (auto* item : items) menu->addChild(item);
    return menu;
}

bool MyMenu::onTouchBegan(const Touch& touch) {
    m_moved = false;
    return m_clip.contains(touch.location / m_screenFactor) && Menu::onTouchBegan(touch);
}

void MyMenu::onTouchEnded(const Touch& touch) {
    m_moved ? Menu::onTouchCancelled(touch) : Menu::onTouchEnded(touch);
}
