#pragma once

#include "ui/MenuBase.h"

// The rankings.
// PENDING: modes
class RankListPanel : public MenuBase {
public:
    static RankListPanel* create(int /*tab*/) { return make<RankListPanel>(); }
};
