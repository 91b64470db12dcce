#pragma once

#include "pub/Engine.h"

class Building;

// Walks a new player through the first tasks.
// PENDING: guide
class BeginnerGuider : public Node {
public:
    static BeginnerGuider* getInstance() { return singleton<BeginnerGuider>(); }
    void showNextGuiderView() {}
    void setGuiderVisible(bool /*visible*/) {}
    // While a view of the guide holds the screen, buildings take no touches.
    bool isModal() const { return false; }
    void showNextTaskGuiderView() {}
    void showTaskStartGuiderView() {}
    void setGuiderViewVisible(bool /*visible*/) {}
    void removeGuiderView() {}
    void handleBarrackPanel() {}
    bool isWarBegin() const { return false; }
    void newBeginerWarEndCheck() {}
    void setPlacingBuilding(Building* /*building*/) {}
    void getStepData() {}
    void showGuiderView() {}
    void showNewBuildingLayer() {}

    bool m_active = false;
};
