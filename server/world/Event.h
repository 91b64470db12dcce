#pragma once

namespace server {

// Something that a player has done, for whoever counts such things.
struct Event {
    enum Kind {
        BuildingFinished,  // code; amount is the level reached
        ObstacleCleared,   // code
        Collected,         // resource type and amount
        Spent,             // resource type and amount
        UnitsMade,         // soldier or spell code, and how many
        Researched,        // code; amount is the level reached
        Recruited,         // the kind of recruit; may bring heroes
        SkillUpgraded,     // hero code; materials were fed, whether or not a level came of it
        HeroGrown,         // hero code: composed, fed pills or given a star
        RaidFought,
        RaidWon,
        RevengeTaken,
        StarsWon,           // amount, in a raid
        Looted,             // resource type and amount
        BuildingDestroyed,  // code, in a raid
        DefenceWon,
        StageWon,  // stage id, and how often: sweeps count too
        InvasionHeld,
        CityTaken,  // code
        ArenaFought,
    };

    Kind kind;
    int code = 0;
    int amount = 1;
};

}  // namespace server
