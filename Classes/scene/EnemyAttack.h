#pragma once

#include "net/wire/WarRecords.h"
#include "scene/AlertPanel.h"

// Tells of the raids that the player has not seen yet.
class EnemyAttack : public AlertPanel {
public:
    static EnemyAttack* create(const std::vector<_FightingRecordData>& reports, int gloryChange) {
        return make<EnemyAttack>(reports, gloryChange);
    }
    bool init(const std::vector<_FightingRecordData>& reports, int gloryChange);

private:
    static void addReport(Node* notice, const _FightingRecordData& report, Vec2 at);
    void sureCallback();
};
