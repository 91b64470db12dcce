#include "units/AIUtil.h"

_HeroDtoData* AIUtil::findHeroDto(int, bool, bool) {
    // PENDING: raid
    return nullptr;
}

_HeroDtoData* AIUtil::findHeroDtoByUID(uint64_t, bool) {
    // PENDING: raid
    return nullptr;
}

void AIUtil::heroReady4warRefresh() {
    // PENDING: raid
}

int AIUtil::getJuYiTangCapacity() {
    // PENDING: raid
    return 0;
}

bool AIUtil::isHelpNPCStage() {
    // PENDING: raid
    return false;
}

bool AIUtil::isKillNPCStage() {
    // PENDING: raid
    return false;
}

SoldierBase* AIUtil::getPvedefendHero() {
    // PENDING: raid
    return nullptr;
}

SoldierBase* AIUtil::getPveAttackHero() {
    // PENDING: raid
    return nullptr;
}

void AIUtil::npcDieCheck(int, int) {
    // PENDING: raid
}
