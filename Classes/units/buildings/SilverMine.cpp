/*
 * Adds to the shared producer a worker sprite that plays one short animation at a fixed interval,
 * drawn once between 5 and 9 seconds, and is hidden while the mine has upgrade time left.
 */
#include "units/buildings/SilverMine.h"

#include "units/AIFactory.h"
#include "units/EffectUtil.h"
#include "units/Surroundings.h"

bool SilverMine::init(int level) {
    if (!EconomicBuilding::init(Code::SilverMine, level, "Interface_air bubble_silver.png")) return false;
    // No worker is made in a war, so playAnimation, which needs m_worker, must not be scheduled.
    if (troopsLayer().m_inWar) return true;
    AIFactory::getInstance()->checkPlistInit("siverMineWorker.plist");
    m_worker = place(Sprite::create(), {.z = 999, .tag = 999});
    schedule(&SilverMine::playAnimation, static_cast<float>(Random::between(5, 9)));
    return true;
}

void SilverMine::playAnimation() {
    const bool working = getUpgradeFinishedTime() == 0;
    m_worker->setVisible(working);
    if (working) m_worker->runAction(EffectUtil::animateEffect("12000-1-%d.png", 9, 0.2f, 1, true, 1024));
}
