#pragma once

#include "hero/souls/HeroFragView.h"
#include "pub/ScrollControlButton.h"

struct _PveCheckpointsData;

// A stage that drops the souls, with today's attempts; a tap opens it, unless its chapter is still locked.
class FragInfoItem : public ScrollControlButton {
public:
    bool init(const _PveCheckpointsData& stage);

private:
    void itemTouchCallBack();

    int m_stageId = 0;
    bool m_playable = false;
};

// Lists the campaign stages that drop a hero's souls, and leads to them.
class HeroFragInfoBox : public MenuBase {
public:
    static HeroFragInfoBox* create(const FragItemData& data) { return make<HeroFragInfoBox>(data); }
    bool init(const FragItemData& data);

    void closeAll() override { close(); }

private:
    void addStages(int heroCode);
};
