#pragma once

#include "army/QueueWindow.h"

class Barrack;

// The window of a barracks. Several fingers can order at once.
class BarrackPanel : public QueueWindow {
public:
    static BarrackPanel* create(int buildingTag) { return make<BarrackPanel>(buildingTag); }
    bool init(int buildingTag);

    // The barracks has delivered a soldier, or found no room for him.
    void soldierFinished();
    void countdownAndLeftTimeUpdate() override;
    // In the beginner guide the window stays until the army is trained.
    void close() override;

    TouchRule ruleFor(const Touch& touch) override;
    void onEnter() override;
    void onExit() override;
    void onTouchesBegan(std::span<const Touch> touches) override;
    void onTouchesMoved(std::span<const Touch> touches) override;
    void onTouchesEnded(std::span<const Touch> touches) override;
    void onTouchesCancelled(std::span<const Touch> touches) override;

private:
    const std::vector<ValuePair>& reloadOffers() override;
    Vec2 buttonPosition(int index, Size size) const override;
    std::vector<ValuePair> queue() const override;
    int queueSeconds() const override;
    int shownCount(int code) const override;
    bool hasRoomFor(int code) const override;
    std::string prompt() const override;
    void refreshDetails() override;
    Node* makeCard(int code, int level) const override;
    bool handleSoldierTouch(int index) override;
    void handleTrainSoldierTouch(size_t position) override;
    void tellNoRoom() const override;
    Callback whenPaid() override;
    void beforeShortfall() override;
    void finishNow() override;
    void finishAll() override;

    bool canFinishNow() const;
    void greyFinishButton(bool grey);
    void pointAtFinishButton();

    Barrack* m_barrack = nullptr;  // only while bound
    StrokeLabel* m_armyLine = nullptr;
    StrokeLabel* m_stoppedLabel = nullptr;
    Color m_payableAmountColour;  // of the finish-now price while the button is grey
    bool m_guidePointerShown = false;
    bool m_guideAdvanced = false;
};
