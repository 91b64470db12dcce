#include "units/buildings/Lab.h"

bool Lab::init(int level) {
    // PENDING: army
    return TrainingBuilding::init(Code::Lab, level, 4);
}
