#pragma once

#include "pub/Engine.h"

class SoldierBase;

// What a hero adds to the soldier class that it fights like. A plain mixin: reach it with dynamic_cast<Hero*>(unit).
class Hero {
public:
    virtual ~Hero() = default;

    // Builds the ring that the hero patrols around a point.
    void genMyPatrol(Vec2 centre);

protected:
    virtual SoldierBase& soldier() = 0;
};

// A hero that fights like the given soldier class.
template <class Soldier>
class HeroOf : public Soldier, public Hero {
protected:
    SoldierBase& soldier() override { return *this; }
};
