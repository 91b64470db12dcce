#pragma once

#include "net/wire/WarRecords.h"
#include "ui/MenuBase.h"

// Tells of the raids that the player has not seen yet.
// PENDING: raid
class EnemyAttack : public MenuBase {
public:
    static EnemyAttack* create(std::vector<_FightingRecordData> /*reports*/, int /*gloryChange*/) { return nullptr; }
};
