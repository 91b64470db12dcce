#pragma once

#include "support/game/Journey.h"

class BarrackResultLayer;
class FightingItem;

// A journey with the steps of a battle, played through touches.
class RaidJourney : public Journey {
public:
    using Journey::Journey;

    // Waits for the loading screen to go and the camera to come to rest.
    void waitForBattlefield();
    // Null when the troop bar has no bubble of the code.
    static FightingItem* bubble(int code);
    void pick(int code);
    // Picks the code and taps the cell that many times.
    void deploy(int code, int column, int row, int count = 1);
    // The nearest cell that takes soldiers, on the way from the town's middle to a cell of the map's edge.
    static CPosition freeCellTowards(CPosition edge);
    // Opens the campaign on the map of the stage at a position (chapter x 1000 + place), answers no to the question
    // about a shield, and taps the stage's flag, as a task's jump leads a player there: its box is then open.
    void openStage(int position);

    // Waits until the result screen shows its buttons.
    BarrackResultLayer* waitForResult(float seconds = 200);
    // Taps the home button of a result screen or a replay.
    void goHome();
    void waitUntilHome();
};
