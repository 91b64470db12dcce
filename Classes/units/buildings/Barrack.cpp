#include "units/buildings/Barrack.h"

bool Barrack::init(int level) {
    // PENDING: army
    return TrainingBuilding::init(Code::Barrack, level, 3);
}

void Barrack::sendSoldier() {
    // PENDING: army
}

void Barrack::refreshTimer() {
    // PENDING: army
}
