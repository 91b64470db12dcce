#pragma once

#include "units/soldiers/DanceLady.h"
#include "units/soldiers/FlyBoom.h"
#include "units/soldiers/Hero.h"
#include "units/soldiers/Imortal.h"
#include "units/soldiers/Knifer.h"
#include "units/soldiers/Pikka.h"
#include "units/soldiers/ShockMachine.h"
#include "units/soldiers/Shooter.h"
#include "units/soldiers/Taoist.h"

using HeroKnifer = HeroOf<Knifer>;
using HeroShooter = HeroOf<Shooter>;
using HeroShockMachine = HeroOf<ShockMachine>;
using HeroFlyBoom = HeroOf<FlyBoom>;
using HeroTaoist = HeroOf<Taoist>;
using HeroDanceLady = HeroOf<DanceLady>;
using HeroImortal = HeroOf<Imortal>;
using HeroPikka = HeroOf<Pikka>;
