#include "units/buildings/Spell.h"

bool Spell::init(int level) {
    // PENDING: army
    return TrainingBuilding::init(Code::SpellForge, level, 3);
}
