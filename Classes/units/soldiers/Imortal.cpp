/*
 * Delays the damage behind its picture: attackEffect() shows the strike at once, and hurtYou()
 * follows when the strike is taken away.
 */
#include "units/soldiers/Imortal.h"

#include "pub/AudioInfo.h"
#include "units/Battlefield.h"
#include "units/EffectUtil.h"

using namespace Battlefield;

namespace {

// Where the middle of the effect's canvas lies from the point that it strikes.
constexpr Vec2 kEffectOffset{352, -40};
constexpr float kStrikeSeconds = 0.3f;

}  // namespace

bool Imortal::init(int code, int level, int side) {
    if (!SoldierBase::init(code, level, side)) return false;
    takeTraits({.attackSound = Sound::kImortalAttack,
                .bodyHeight = 100,
                .hpBarLift = 130,
                .shadowScale = 1.2f,
                .shadowOpacity = kFaintShadow});
    return true;
}

void Imortal::attackEffect() {
    if (!landsBlow()) return;
    const BaseAI* target = getTarget();
    // Without a target there is no place for the strike, and no damage follows.
    if (!target) return;
    Sprite* strike = playOverUnits(EffectUtil::imortalFightExplodeEffect(), target->getPosition() + kEffectOffset, 2);
    strike->setOpacity(200);
    strike->runAction(act::sequence(act::delay(kStrikeSeconds), act::removeSelf()));
    // Both delays use kStrikeSeconds; with different values the damage would fall while the strike
    // still shows or after it has gone.
    runAction(act::sequence(act::delay(kStrikeSeconds), act::call([this] { hurtYou(); })));
}
