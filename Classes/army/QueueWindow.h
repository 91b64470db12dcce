#pragma once

#include <map>

#include "army/ArmyWindow.h"
#include "data/rules/ValuePair.h"

class Arm;
class ArmTrain;

// The window of a building with a queue: the barracks or the spell forge. It has a button for each unit on offer,
// tagged with its index, the front of the queue with its countdown, and arrows to the neighbours. A tap on a button
// orders one unit and holding it orders many (QueueWindowTouch.cpp).
class QueueWindow : public ArmyWindow {
public:
    // Rebuilds the buttons from what is unlocked now.
    void initSoldierUI();
    // Takes one unit off an entry of the queue, unless a card covers it.
    void handleTrainSoldierSubstract(size_t position);
    // How many of a code are queued.
    int findTheTrainNumberBySoldierId(int code) const;
    void refresh() override;
    void countdownAndLeftTimeUpdate() override;
    // Points at the button of a code.
    void guide(int code) override;

protected:
    struct Style {
        const char* upgradingKey;
        const char* spendingEvent;
        const char* finishNowKey;
        float queueRight;  // where the first icon ends
        float queueGap;
        float repeatSeconds;  // of a held button
        bool holdsQueueIcons;
    };

    // Call once the building is bound.
    void build(TrainingBuilding* building, const Style& style);
    // The presses of any number of fingers.
    void beginPress(const Touch& touch);
    void movePress(const Touch& touch);
    void endPress(const Touch& touch);
    void cancelPress(int finger);
    void stopRepeating(int finger);
    Arm* buttonOf(int code) const;
    SimpleButton* finishButton() const;

    // (code, unlocked), read afresh.
    virtual const std::vector<ValuePair>& reloadOffers() = 0;
    virtual Vec2 buttonPosition(int index, Size size) const = 0;
    // (code, count) for each icon.
    virtual std::vector<ValuePair> queue() const = 0;
    virtual int queueSeconds() const = 0;
    virtual int shownCount(int code) const = 0;
    virtual bool hasRoomFor(int code) const = 0;
    virtual std::string prompt() const = 0;
    // The title and whatever only this window shows.
    virtual void refreshDetails() = 0;
    virtual Node* makeCard(int code, int level) const = 0;

    // False when a held button should stop repeating, as when a dialog has opened.
    virtual bool handleSoldierTouch(int index);
    virtual void handleTrainSoldierTouch(size_t position) = 0;
    virtual void tellNoRoom() const = 0;
    // What the building does with a paid unit.
    virtual Callback whenPaid() = 0;
    virtual void beforeShortfall() {}
    virtual void finishNow();
    virtual void finishAll() = 0;

private:
    struct Press {
        Weak<Node> item;
        int index = 0;
        bool onQueue = false;
        bool repeating = false;
    };

    void addArrows();
    void switchBuilding(int step);
    void refreshSoldierUI();
    void refreshTrainSoldierUI();
    void addCountdown();
    void showInfoCard(int code);
    void offerUnlock(int index);
    bool payAndOrder(int index);

    std::optional<Press> pressAt(Vec2 location) const;
    void repeatPress(int finger);
    bool actOn(const Press& press);

    TrainingBuilding* m_trainer = nullptr;  // only while bound
    Style m_style{};
    std::vector<ValuePair> m_offers;
    std::vector<ArmTrain*> m_icons;
    StrokeLabel* m_prompt = nullptr;
    std::map<int, Press> m_presses;  // by finger
};
