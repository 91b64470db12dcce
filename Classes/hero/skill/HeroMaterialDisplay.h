#pragma once

#include "net/wire/TownRecords.h"
#include "pub/Engine.h"

class HeroUpgradeInfo;
class ItemSlot;

// The skill page's three material slots and its way to the shop. What is put in counts as the info widget's bonus.
class HeroMaterialDisplay : public Node {
public:
    // The callback runs after each material put in or taken out.
    static HeroMaterialDisplay* create(HeroUpgradeInfo* info, Callback onChange) {
        return make<HeroMaterialDisplay>(info, std::move(onChange));
    }
    bool init(HeroUpgradeInfo* info, Callback onChange);

    // How many the player holds, of all kinds.
    int getAllMaterialMaxNum() const;
    // What has been put in, and its experience.
    std::vector<CodeCount> getAllMaterialNum() const;
    int getBonusFromMaterial() const;
    // The first slot that can give one more, or null.
    Node* getAvailableMaterial() const;
    Node* getBuyButton() const { return m_buyButton; }

    // Takes what has been put in out of the player's items.
    void clearAllMaterials();
    // Points at the available slot.
    void addTishi();

private:
    void addMaterialCallback(ItemSlot& slot);
    void reduceMaterialCallback(ItemSlot& slot);
    bool changePick(ItemSlot& slot, int change);
    void purchaseMaterail();

    HeroUpgradeInfo* m_info = nullptr;
    Callback m_onChange;
    std::vector<ItemSlot*> m_slots;
    Node* m_buyButton = nullptr;
};
