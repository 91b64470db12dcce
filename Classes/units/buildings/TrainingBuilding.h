#pragma once

#include "units/Building.h"

// A building that works through a queue: the barracks, the lab and the spell forge.
class TrainingBuilding : public Building {
public:
    bool init(int code, int level, int size);

    virtual void initData();
    virtual void refreshSpeed();
    // The queue as a server record holds it: {code: count} for each slot of a barracks, {code: 1} for each spell.
    virtual std::vector<std::map<int, int>> queueAsRecord() const { return m_dto.trainQueue; }  // PENDING: army
};
