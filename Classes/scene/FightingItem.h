#pragma once

#include "pub/Engine.h"

class StrokeLabel;

// One bubble of the troop bar: a hero, or a kind of soldier or spell with its count.
class FightingItem : public Node {
public:
    static FightingItem* create(int code, int count, Size slot) { return make<FightingItem>(code, count, slot); }
    bool init(int code, int count, Size slot);

    int getCode() const { return m_code; }
    int getCount() const { return m_count; }
    bool getSelected() const { return m_selected; }
    void setSelected(bool selected);
    bool isFalling() const { return m_falling; }
    // Counts one down; the last one makes the bubble fall out of the bar, and then calls back with this item.
    void refresh(const Callback& onFallen);

private:
    void addHeroLook();
    void addTroopLook();
    void addLevel(int level);
    void falling(const Callback& onFallen);

    int m_code = 0;
    int m_count = 0;
    bool m_selected = false;
    bool m_falling = false;
    Vec2 m_rest;
    Sprite* m_bubble = nullptr;
    Sprite* m_glow = nullptr;
    StrokeLabel* m_countLabel = nullptr;
};
