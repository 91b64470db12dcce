#pragma once

#include "net/wire/TownRecords.h"
#include "pub/Engine.h"

// The manager's card of one hero: figure, combat values and experience.
class HeroManagerDisplay : public Node {
public:
    static HeroManagerDisplay* create(const _HeroDtoData& hero) { return make<HeroManagerDisplay>(hero); }
    bool init(const _HeroDtoData& hero);

    void updateDisplay(const _HeroDtoData& hero);
    const _HeroDtoData& getHeroDto() const { return m_hero; }
    // Points at the button that opens the pills.
    void addGuiderForJingyandan();

private:
    void addFigure(int career);
    void addExperience();
    void addExpCallBack();

    _HeroDtoData m_hero;
    Node* m_addExpButton = nullptr;
};
