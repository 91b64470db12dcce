#pragma once

#include "ui/MenuBase.h"

// The switches for music, sound and the troop bar's automatic selection, with the ways to feedback and the account.
class MenuSettingPanel : public MenuBase {
public:
    static MenuSettingPanel* create() { return make<MenuSettingPanel>(); }

    bool init();

private:
    Button* addButton(const char* caption, float width, Vec2 centre, void (MenuSettingPanel::*action)());
    void refresh();

    void musicOnOff();
    void soundOnOff();
    void aotoButtonCallBack();
    void serverCallBack();
    void userCentreCallBack();

    Button* m_musicButton = nullptr;
    Button* m_soundButton = nullptr;
    Button* m_autoSelectButton = nullptr;
};
