#pragma once

#include "net/wire/TownRecords.h"
#include "pub/Engine.h"

class HeroCell;
class HeroUpgradeInfo;
class ItemSlot;

// The hero window's skill page: choose a hero, put materials in, and upgrade. The hero grows at once; the server is
// only told. Materials stay in their slots when another hero is chosen.
class HeroUpgradeSkillPanel : public Node {
public:
    static HeroUpgradeSkillPanel* create(const _HeroDtoData& hero) { return make<HeroUpgradeSkillPanel>(hero); }
    bool init(const _HeroDtoData& hero);

    // Starts the pointer that leads through one upgrade.
    void upgradeGuider();
    bool isNeedGuider() const { return m_needGuider; }

private:
    void addFrame();
    void addMaterials();
    void addHeroList(uint64_t selectedHero);
    void select(HeroCell* cell);
    void changePick(ItemSlot& slot, int change);
    void purchaseMaterail();
    void skillUpgradeCallback();
    void applyUpgrade(_HeroDtoData& hero);
    bool holdsMaterial() const;
    // The first slot that can give one more, or null.
    ItemSlot* getAvailableMaterial() const;
    void nextGuider();

    HeroUpgradeInfo* m_info = nullptr;
    std::vector<ItemSlot*> m_slots;
    Node* m_buyButton = nullptr;
    HeroCell* m_selected = nullptr;
    bool m_needGuider = false;
};
