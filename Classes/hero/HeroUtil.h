#pragma once

#include "pub/Engine.h"

// Questions about the player's heroes.
// PENDING: hero
class HeroUtil {
public:
    static bool isRecruitHeros() { return false; }
    static Sprite* getTalentLogo(int talentType) { return Sprite::create(fmt::format("talent-{}.png", talentType)); }
    static bool isHeroOnCamp(int /*campIndex*/) { return false; }
};
