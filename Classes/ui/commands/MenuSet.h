#pragma once

#include "ui/commands/CommonMenu.h"

// The bar of command buttons for the selected building.
class MenuSet : public Layer {
public:
    static MenuSet* getInstance() { return singleton<MenuSet>(); }

    // An empty list changes nothing.
    void reinit(const std::vector<CommonMenu*>& buttons);
    void close();
    void closeAtOnce();
    // Closes the bar for as long as a panel is open, and brings it back.
    void closeTemp();
    void showTemp();
    bool isGuide() const;

    std::vector<Ref<CommonMenu>> m_buttons;
    bool m_tempClosed = false;
    int m_shownMs = 0;
    int m_guideMs = 0;
};
