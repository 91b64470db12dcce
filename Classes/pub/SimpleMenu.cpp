/*
 * Builds a menu from items and guards its touches with the panel's mutex, which is held from an
 * accepted touch to its end or cancel. Without a mutex the touches go straight to Menu.
 */
#include "pub/SimpleMenu.h"

#include "pub/AudioUtils.h"
#include "pub/TouchPriority.h"

SimpleMenu* SimpleMenu::create(const std::vector<MenuItem*>& items) {
    auto* menu = make<SimpleMenu>();
    menu->setTouchPriority(TouchPriority::kSimpleMenu);
    for (auto* item : items) menu->addChild(item);
    return menu;
}

bool SimpleMenu::onTouchBegan(const Touch& touch) {
    if (m_touchMutex && m_touchMutex->isTouchClicking()) return false;
    if (!Menu::onTouchBegan(touch)) return false;
    if (m_touchMutex) m_touchMutex->setTouchClicking(true);
    return true;
}

void SimpleMenu::onTouchEnded(const Touch& touch) {
    // The mutex is still held while Menu handles the release.
    Menu::onTouchEnded(touch);
    if (m_touchMutex) m_touchMutex->setTouchClicking(false);
    AudioUtils::playSound(Sound::kClick);
}

void SimpleMenu::onTouchCancelled(const Touch& touch) {
    Menu::onTouchCancelled(touch);
    if (m_touchMutex) m_touchMutex->setTouchClicking(false);
}
