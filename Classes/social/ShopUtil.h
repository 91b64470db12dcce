#pragma once

#include "pub/Engine.h"

// The pieces of a card in the hero shop, the glory shop and the black market.
namespace ShopUtil {

// Currencies beside those of ResourceType.
constexpr int kArenaCoin = 8;
constexpr int kGloryCoin = 9;

bool isHaveTheHero(int code);
// A hero's fragments are held under the hero's code.
int getCurFragNum(int code);
int fragmentsToSummon(int code);
// The fragments that summon the hero, or that its next star takes once it is owned.
int getMaxFragNum(int heroCode);

Sprite* getItemBg(bool grey);
// Null unless the code is a material, an experience pill or a hero.
Sprite* getHeroFragSprite(int code, bool grey);
// 135 x 40, anchored at its centre.
Node* getCostWiget(int cost, int currency);
Node* getDescripeWight(int code);
// Anchored at its centre.
Node* getHeroFragNumLabel(int code);

}  // namespace ShopUtil
