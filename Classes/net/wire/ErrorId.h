#pragma once

#include <cstdint>
#include <string_view>

// The error id in a reply's head. Plain numbers, because they are stored and compared as such.
namespace ErrorId {

enum : int16_t {
    None = 0,
    BadAccount = -1,
    AccountExists = -2,
    PlayerOnline = -3,
    PlayerUnderAttack = -4,
    ClockOutOfStep = -5,
    NoWorker = -6,
    NoResources = -7,
    NoOpponent = -8,
    NoSpace = -9,
    NotForSale = -10,
    PlayerShielded = -11,
    BadName = -12,
    NameTaken = -13,
    TooManyBuildings = -14,
    BadBuildingId = -15,
    StorageFailure = -16,
    RevengeLocked = -17,
    BadMessage = -18,
    NotUnderConstruction = -19,
    VipOnly = -20,
    Maintenance = -21,
    Muted = -22,
    Banned = -23,
    BadSoulCount = -24,
    BadBattleResult = -25,
    BadData = -26,
    NoStamina = -27,
    NoMedals = -28,
    NoExpPills = -29,
};

// The error's name, under which the constant table marks it as fatal; empty for an id that has none.
std::string_view text(int errorId);

}  // namespace ErrorId
