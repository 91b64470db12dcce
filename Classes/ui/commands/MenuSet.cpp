#include "ui/commands/MenuSet.h"

void MenuSet::reinit(const std::vector<CommonMenu*>& buttons) {
    // PENDING: town
    if (!buttons.empty()) m_buttons.assign(buttons.begin(), buttons.end());
}

void MenuSet::close() {
    // PENDING: town
    closeAtOnce();
}

void MenuSet::closeAtOnce() {
    // PENDING: town
    m_buttons.clear();
}

void MenuSet::closeTemp() {
    // PENDING: town
}

void MenuSet::showTemp() {
    // PENDING: town
}

bool MenuSet::isGuide() const {
    // PENDING: town
    return false;
}
