#pragma once

#include "net/DataPacket.h"
#include "ui/MenuBase.h"

class TrainingBuilding;

// What the windows of barracks, spell forge and lab share. A window binds itself to its building, which calls it back
// until it closes or leaves the scene. A card, or the bubble that offers an unlock, may lie over it.
class ArmyWindow : public MenuBase {
public:
    // Null for a building that has no such window.
    static ArmyWindow* createFor(const TrainingBuilding& building);
    // Tells the analytics of something bought with yuanbao and used at once.
    static void reportPurchase(std::string_view itemKey, int price);

    // The building's queue or research has changed.
    virtual void refresh() = 0;
    // A second of the building's work has passed.
    virtual void countdownAndLeftTimeUpdate() = 0;

    void closeCard();
    void close() override;
    void onExit() override;

protected:
    static constexpr Color kDimCaption{226, 214, 196};

    // Null when the map has no such building.
    template <class T>
    T* bindTo(int buildingTag) {
        return dynamic_cast<T*>(bind(buildingTag));
    }
    void unbind();
    // Whether the building is still on the map and the window still open.
    bool isBound() const;
    void setTitle(std::string_view words);
    // Leaves the action for the callback of its payment.
    void setPendingAction(DataPacket::Type type, int value, int extra = 0) const;

    // The time left, the finish-now button and their captions.
    void removeCountdown();

    void showCard(Node* card);
    Node* card() const { return m_card.get(); }
    void showJumpBox(Node* box, Vec2 position);
    // False when there was none.
    bool removeJumpBox();

private:
    TrainingBuilding* bind(int buildingTag);

    Weak<TrainingBuilding> m_building;
    StrokeLabel* m_title = nullptr;
    Weak<Node> m_card;
    Weak<Node> m_jumpBox;
};
