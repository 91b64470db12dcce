#pragma once

#include "hero/souls/HeroFragView.h"

// Lists the campaign stages that drop a hero's souls, and leads to them.
class HeroFragInfoBox : public MenuBase {
public:
    static HeroFragInfoBox* create(const FragItemData& data) { return make<HeroFragInfoBox>(data); }
    bool init(const FragItemData& data);

    void closeAll() override { close(); }

private:
    void addStages(int heroCode);
};
