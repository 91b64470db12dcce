#pragma once

#include "pub/Engine.h"

// A command button of the bar over a selected building.
class CommonMenu : public Button {
public:
    bool init(int buildingTag);

    int getBuildingTag() const { return m_buildingTag; }
    // Attaches the guide's pointer (style 1) or ring.
    void guide(int code, int style);

protected:
    int m_buildingTag = 0;
};
