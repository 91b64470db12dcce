/*
 * Opens the pit and drops nearby soldiers into it at the same moment, while the body's animation
 * leads to afterFight.
 */
#include "units/traps/OnceTrap.h"

#include "units/Battlefield.h"
#include "units/EffectUtil.h"

bool OnceTrap::init() {
    return OnceBuilding::init(Code::PitTrap, 1, 1);
}

void OnceTrap::attackEffect() {
    m_body->runAction(act::sequence(EffectUtil::animate4TrapEffect("11006-1-0000%d.png"), act::call([this] {
                                        // The smoke is placed over the units, not on the trap,
                                        // which is about to go.
                                        Battlefield::overUnits().place(EffectUtil::newTigerAttackSmoke(),
                                                                       {.at = getPosition()});
                                        afterFight();
                                    })));
    goalsAnimate();
}

void OnceTrap::goalsAnimate() {
    int filled = 0;
    for (BaseAI* unit : enemiesWithin(m_trap.triggerRadius)) {
        // Checked before each soldier, so the last may overfill the pit: with a limit of 10 and 8
        // filled, one of 5 still falls in.
        if (filled >= m_trap.ejectHousingLimit) break;
        SoldierBase* soldier = Battlefield::asSoldier(unit);
        if (!soldier || soldier->isHeroic() || soldier->getHp() > m_trap.damage) continue;
        filled += soldier->m_stats.housingSpace;
        soldier->fallInto(getPosition(), EffectUtil::animation4TrapYunwuEffect("yanwu-%d.png"));
    }
}
