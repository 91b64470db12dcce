#include "ui/commands/CommonMenu.h"

bool CommonMenu::init(int buildingTag) {
    m_buildingTag = buildingTag;
    // PENDING: town
    return true;
}

void CommonMenu::guide(int, int) {
    // PENDING: town
}
