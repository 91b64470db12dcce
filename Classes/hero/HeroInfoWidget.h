#pragma once

#include "net/wire/TownRecords.h"
#include "ui/MenuBase.h"

struct heroModelData;

// The popup that presents one hero. It lies over any other panel, and only its own button closes it.
class HeroInfoWidget : public MenuBase {
public:
    static HeroInfoWidget* create(const _HeroDtoData& hero) { return make<HeroInfoWidget>(hero); }
    // For the player's hero of that code, if there is one.
    static HeroInfoWidget* create(int code);
    bool init(const _HeroDtoData& hero);

    bool onTouchBegan(const Touch&) override { return true; }

private:
    void createHeroImage(const _HeroDtoData& hero, int quality);
    void createFightDescripe(const heroModelData& row);
};
