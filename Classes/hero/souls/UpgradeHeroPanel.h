#pragma once

#include "data/tables/HeroSoul.h"
#include "net/wire/TownRecords.h"
#include "ui/MenuBase.h"

// Compares a hero with itself at the next star, and buys that star. It takes the hero window's place.
class UpgradeHeroPanel : public MenuBase {
public:
    static UpgradeHeroPanel* create(const _HeroDtoData& hero) { return make<UpgradeHeroPanel>(hero); }
    bool init(const _HeroDtoData& hero);

private:
    void addComparison();
    void upgradeCallback();
    static void sendUpgradeStar(const _HeroDtoData& hero, int souls);
    static void sureUpgradeMsg(const _HeroDtoData& before, int souls);
    static void goBack();

    _HeroDtoData m_hero;
    soulUpData m_cost;
};
