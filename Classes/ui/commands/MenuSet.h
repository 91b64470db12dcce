#pragma once

#include "ui/commands/CommonMenu.h"

// The bar of command buttons for the selected building, under its name and level.
class MenuSet : public Layer {
public:
    static MenuSet* getInstance() { return singleton<MenuSet>(); }

    // An empty list changes nothing.
    void reinit(const std::vector<CommonMenu*>& buttons);
    // The buttons sink away, and can be touched until they are gone.
    void close();
    void closeAtOnce();
    // Closes the bar for as long as a panel is open, and brings it back.
    void closeTemp();
    void showTemp();
    // Whether the player has only just been led to a building.
    bool isGuide() const;

    std::vector<Ref<CommonMenu>> m_buttons;
    bool m_tempClosed = false;
    int m_shownMs = 0;
    int m_guideMs = 0;

private:
    // The first button takes the longest.
    float genTime(size_t index) const;
    void raise(CommonMenu* button, size_t index);
    void addTitle(const Building& building);
    void finishClosing();

    int m_buildingTag = 0;
};
