#pragma once

#include "ui/MenuBase.h"

// An arena opponent's standing and heroes, in a box over the arena.
class DetailPanel : public MenuBase {
public:
    // Null when the list of opponents has no such index.
    static DetailPanel* create(int index) { return make<DetailPanel>(index); }
    bool init(int index);

    // The arena stays open.
    void closeAll() override { close(); }
};
