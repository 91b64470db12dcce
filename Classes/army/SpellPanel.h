/*
 * Declares the forge's version of the queue window: the overrides supply data from m_forge and
 * carry out what the base class decides, while the touch handlers feed its press methods.
 */
#pragma once

#include "army/QueueWindow.h"

class Spell;

// The window of the spell forge, with the finished spells below those on offer.
class SpellPanel : public QueueWindow {
public:
    static SpellPanel* create(int buildingTag) { return make<SpellPanel>(buildingTag); }
    // False when no forge can be bound for the tag; nothing is built then.
    bool init(int buildingTag);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override { endPress(touch); }
    // A cancelled touch orders nothing, unlike one that ends.
    void onTouchCancelled(const Touch& touch) override { cancelPress(touch.id); }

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
    void handleTrainSoldierTouch(size_t position) override;
    void tellNoRoom() const override;
    Callback whenPaid() override;
    void finishAll() override;

    // Rebuilds all slots at each refresh, so no pointer to a slot should be kept.
    void refreshFinishedSoldierUI();

    Spell* m_forge = nullptr;  // only while bound
    StrokeLabel* m_finishedLine = nullptr;
    Node* m_slots = nullptr;
};
