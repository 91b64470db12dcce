#pragma once

#include "pub/Engine.h"

class FightingInterface;
class FightingItem;

// The troop bar: the row of bubbles from which the player picks what to deploy. It reads the army once, when built.
class FightingSelectedBox : public Layer {
public:
    // How far the bubbles on each side of a gap move to close it.
    struct Closing {
        int leftOnes = 0;   // to the right
        int rightOnes = 0;  // to the left
    };
    // From how far the row reaches past each edge of the view (negative: falls short of it).
    static Closing closeGap(float pastLeft, float pastRight, float slotWidth);
    static bool isHeroFight(int code);

    bool init(FightingInterface* owner);
    void active();
    void unactive() { stopListeningToTouch(); }

    // 0 when nothing is selected.
    int getSoldierSelected() const;
    FightingItem* getSelectedItem() const { return m_selected; }
    std::vector<FightingItem*> items() const;
    int getItemCout() const { return m_view->getContainer()->getChildrenCount(); }
    float getScrollWidth() const { return getItemCout() * m_itemSize.width; }
    // Counts the selected bubble down if it has the code.
    void refreshFightingBox(int code);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    std::vector<int> deployableCodes() const;
    void fitView();
    void select(FightingItem* item);
    FightingItem* autoSelectSoilder() const;
    void judge(Node* fallen);
    void itemMoving(const Node* fallen);
    void judgeSize();

    FightingInterface* m_owner = nullptr;
    ScrollView* m_view = nullptr;
    Weak<FightingItem> m_selected;
    Size m_itemSize;
    float m_offsetAtTouch = 0;
    bool m_touchMoved = false;
    bool m_judging = false;  // the row is closing up
};
