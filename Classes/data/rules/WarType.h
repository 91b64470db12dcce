#pragma once

// What the map is showing. The numbers travel in requests and battle records.
enum class WarType {
    None = 0,
    Home = 1,
    Raid = 2,
    Campaign = 3,
    Replay = 4,
    Visit = 5,
    TerritoryNpc = 6,
    TerritoryPlayer = 7,
    Garrison = 8,
    Invasion = 12,
    Arena = 14,
};

constexpr bool isTerritory(WarType type) {
    return type == WarType::TerritoryNpc || type == WarType::TerritoryPlayer;
}

// The battles that the player only looks on at.
constexpr bool isWatched(WarType type) {
    return type == WarType::Replay || type == WarType::Invasion || type == WarType::Arena;
}
