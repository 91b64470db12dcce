#pragma once

#include "army/UnitCard.h"

class Lab;

// The card that shows what a research brings and costs, and starts it.
class LabInfoPanel : public UnitCard {
public:
    static LabInfoPanel* create(int code, int level, Lab* lab) { return make<LabInfoPanel>(code, level, lab); }
    bool init(int code, int level, Lab* lab);

private:
    void costPromptCallback();

    Weak<Lab> m_lab;
};
