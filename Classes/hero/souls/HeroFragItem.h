#pragma once

#include "hero/souls/HeroFragView.h"
#include "pub/ScrollControlButton.h"

// One hero's card in the souls list. A tap composes the hero, opens the star-up, or tells where the souls drop.
class HeroFragItem : public ScrollControlButton {
public:
    static HeroFragItem* create(const FragItemData& data, HeroFragView* view) { return make<HeroFragItem>(data, view); }
    bool init(const FragItemData& data, HeroFragView* view);

    const FragItemData& getData() const { return m_data; }

private:
    void addPortrait();
    void addProgress();
    void itemTouchCallBack();
    void compositionCallback();
    void askToCompose();

    FragItemData m_data;
    Weak<HeroFragView> m_view;
};
