#pragma once

#include "pub/Engine.h"

class Building;

// The name and level over the selected building. It lies outside the world, so that the text stays sharp at any zoom.
class TextLabelLayer : public Layer {
public:
    static constexpr int kNameTag = 33;
    static constexpr int kLevelTag = 34;

    void setTipText(Building* building);
    void setTipText(int unitId);
    void moveLabel(Building* building);
    // Places the caption again if it names this building, whose bubbles have changed.
    void refreshLabel(Building* building);
    void clearTipText();
    // The unit id of the building labelled last.
    int getTipBuildingTag() const { return m_tipBuildingTag; }

private:
    int m_tipBuildingTag = -1;
};
