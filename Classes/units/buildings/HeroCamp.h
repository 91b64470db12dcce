#pragma once

#include "units/Building.h"

class SoldierBase;

// Where one hero is stationed. Camp and hero are linked only by the camp id in the hero's record.
class HeroCamp : public Building {
public:
    bool init(int level);

    // Whether the record names this camp, in the town that the map shows.
    bool holds(const _HeroDtoData& hero) const;
    // Null for an empty camp; good until the next reply.
    _HeroDtoData* getHeroDtoData() const;
    SoldierBase* getHeroUnit() const;
    // 0 unless the camp's hero is wounded.
    int secondsToHeal() const;

    // Stations a hero in place of the present one, or takes it out. The server is told, and not waited for.
    void putHero(uint64_t heroId, bool put);
    // Shows a hero's unit dazed until it has healed.
    static void showRecovering(SoldierBase* hero, int healEndTime);

    // A recovering hero's countdown counts as a bubble of its camp.
    float bubbleTop() const override;
    void touchEnded(const Touch* touch) override;
    void updateOK(Node* sender) override;
    MenuButtons genMenuBtns() override;
    std::vector<CPosition> myFreeGrids() const override { return myGrids(); }

private:
    void station(_HeroDtoData& hero);
    void patrolAroundMe(SoldierBase* hero) const;
};
