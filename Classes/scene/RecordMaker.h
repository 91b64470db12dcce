#pragma once

#include "pub/Engine.h"

// Records a raid, so that it can be replayed.
// PENDING: raid
class RecordMaker : public Object {
public:
    static RecordMaker* getInstance() { return singleton<RecordMaker>(); }

    void aiDied(uint64_t /*uid*/, int /*code*/, int /*level*/, int /*side*/) {}
    void heroSkill(int /*side*/, int /*heroCode*/, int /*skillLevel*/) {}
};
