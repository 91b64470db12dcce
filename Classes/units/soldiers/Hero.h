#pragma once

#include "units/soldiers/SoldierBase.h"

// What a hero adds to the soldier class that it fights like: its bars, the circle that it defends and the ring that it
// patrols. A plain mixin: reach it with dynamic_cast<Hero*>(unit).
class Hero {
public:
    virtual ~Hero() = default;

    // False only for a defending hero and a unit outside its circle.
    static bool mayGoFor(SoldierBase& soldier, const BaseAI& unit);
    // The circle lies around the hero's camp; without one, everything is outside.
    bool isInCircle(const BaseAI& unit);
    bool hasEnmenyInScopeView();

    // Builds the ring that the hero patrols around a point.
    void genMyPatrol(Vec2 centre);
    // Walks to the next cell of the ring.
    void heroPartol();

protected:
    virtual SoldierBase& soldier() = 0;
    void initHero();
    void drawHeroHp();
    void reportDeath();

private:
    std::optional<Vec2> m_post;  // stays when the camp falls
};

// A hero that fights like the given soldier class.
template <class Soldier>
class HeroOf : public Soldier, public Hero {
public:
    bool init(int code, int level, int side) {
        if (!Soldier::init(code, level, side)) return false;
        initHero();
        return true;
    }

    void drawHp() override { drawHeroHp(); }
    void destroy() override {
        if (this->getDeathTime() != 0) return;
        Soldier::destroy();
        reportDeath();
    }

protected:
    SoldierBase& soldier() override { return *this; }
};
