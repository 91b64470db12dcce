#pragma once

#include "net/wire/TownRecords.h"
#include "pub/Engine.h"

// The upper half of the camp page: the camp with its hero and the hero's values, or with a hint while it is empty.
class HeroInfoDisplay : public Node {
public:
    // Null is an empty camp.
    static HeroInfoDisplay* create(const _HeroDtoData* hero) { return make<HeroInfoDisplay>(hero); }
    bool init(const _HeroDtoData* hero);
    void updateUI(const _HeroDtoData* hero);

    // Whether some hero stands in no camp.
    static bool isAvaliableHero();

private:
    void addHint();
    void addHero(const _HeroDtoData& hero);
};
