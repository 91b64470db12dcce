#pragma once

#include "social/shop/ShopMenuItem.h"

// The card of a building, with its description on the back. A tap starts placing the building; it is paid for when
// its place is confirmed.
class ShopBuildingItem : public ShopMenuItem {
public:
    bool init(int code);

    // Whether the town hall and the VIP level allow one more.
    bool isCanBuilded() const;

private:
    Node* makeFace() const;
    void addAvailability(Node* face) const;
    Node* makeInstruction() const;
    int builtCount() const;
    void showItemDetail();
    void swapFaces();
    void buttonCallback();

    Node* m_face = nullptr;
    Node* m_instruction = nullptr;
    Node* m_infoButton = nullptr;
};
