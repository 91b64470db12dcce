#pragma once

#include <string>

#include "pub/Engine.h"

enum class LogoStyle {
    Small,
    Normal,
    CannotTrain,
    CannotAchieveLevel,
    Finish,
    War,
    InfoPanel,
    WarReport,
    NormalSmall,
    Training,
};

// The pictures that stand for a soldier, spell, hero or building on the screens.
namespace ResourceManager {

// A hero is shown by the portrait of its table row's base type, except in the war-report style.
std::string getSoldierLogo(int code, LogoStyle style);
// With a level label, by default near the lower left corner.
Sprite* getSoldierLogo(int code, LogoStyle style, int level, OptionalPoint labelAt = {});
Sprite* getSoldierLevel(int level);
// The picture on the board that introduces a spell or a building; a building's is that of its build card.
Sprite* getBuildingShowSp(int code);

}  // namespace ResourceManager
