#pragma once

#include "data/rules/HeroGrowth.h"
#include "pub/SimpleTouchMutex.h"
#include "ui/MenuBase.h"

class ItemSlot;
class ScrollProcessBar;

// The popup in which a hero is fed experience pills. The hero grows at once; the server is only told.
class HeroExpAdd : public MenuBase, public SimpleTouchMutex {
public:
    static HeroExpAdd* create(const _HeroDtoData& hero) { return make<HeroExpAdd>(hero); }
    bool init(const _HeroDtoData& hero);

    // If not, a toast says why.
    static bool mayGrowFrom(int level);

    void closeAll() override { close(); }
    // Pills are picked with quick taps.
    TouchRule ruleFor(const Touch&) override { return TouchRule::LetThrough; }

private:
    void addHero();
    void addBar();
    void initExpButton();
    void addExpCallBack(ItemSlot& slot);
    void reduceExpCallBack(ItemSlot& slot) { changePick(slot, -1); }
    bool changePick(ItemSlot& slot, int change);
    HeroGrowth::Progress preview() const;
    void refreshUI();
    void useCallBack();
    void animationOfLvUp(const _HeroDtoData& before);
    void showFlyAttrNum(const std::string& gain);

    _HeroDtoData m_hero;
    std::vector<ItemSlot*> m_slots;
    bool m_animating = false;
    Node* m_head = nullptr;
    ScrollProcessBar* m_bar = nullptr;
    StrokeLabel* m_level = nullptr;
    StrokeLabel* m_levelGain = nullptr;
    StrokeLabel* m_expGain = nullptr;
};
