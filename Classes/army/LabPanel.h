#pragma once

#include "army/ArmyWindow.h"
#include "data/rules/ValuePair.h"

class Arm;
class Lab;

// The lab's window: the running research, or the coach, above the list of what can be researched next.
class LabPanel : public ArmyWindow {
public:
    static LabPanel* create(int buildingTag) { return make<LabPanel>(buildingTag); }
    bool init(int buildingTag);

    void refresh() override;
    void countdownAndLeftTimeUpdate() override;
    // Celebrates a finished research until the next touch.
    void animate4Complete(int code);
    // Points at the item of a code; for anything but a soldier or spell, at the first.
    void guide(int code) override;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch&) override { releaseItem(); }

private:
    void refreshTrainSoldierUI();
    void addCoach();
    void addCountdown();
    void refreshSoldierUI();
    void showStoredCompletion();
    void endCompletionShow();
    Arm* itemOf(int code) const;
    void releaseItem();

    void handleSoldierTouch(Arm* item);
    void showLabInfoPanel(int code);
    void immediatelyCompleteTrainCallback();
    void buy(int code);
    void doBuy();

    Lab* m_lab = nullptr;  // only while bound
    Node* m_status = nullptr;
    ScrollView* m_list = nullptr;
    StrokeLabel* m_emptyNote = nullptr;
    std::vector<Arm*> m_items;
    Weak<Arm> m_pressedItem;
    Node* m_show = nullptr;
};
