#pragma once

#include "net/wire/TownRecords.h"
#include "pub/Engine.h"

class HeroCell;
class HeroMaterialDisplay;
class HeroUpgradeInfo;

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
    void goBack();
    void addHeroList(uint64_t selectedHero);
    void buttonCallback(HeroCell* cell);
    void skillUpgradeCallback();
    void applyUpgrade(_HeroDtoData& hero);
    void nextGuider();

    HeroUpgradeInfo* m_info = nullptr;
    HeroMaterialDisplay* m_materials = nullptr;
    HeroCell* m_selected = nullptr;
    bool m_needGuider = false;
};
