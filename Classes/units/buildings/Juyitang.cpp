#include "units/buildings/Juyitang.h"

bool Juyitang::init(int level) {
    // PENDING: hero
    return Building::init(Code::Juyitang, level, 3);
}

void Juyitang::updateStarUpStatus() {
    // PENDING: hero
}

void Juyitang::showTips(int) {
    // PENDING: hero
}

void Juyitang::clearTips() {
    // PENDING: hero
}
