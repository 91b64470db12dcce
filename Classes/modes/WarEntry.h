#pragma once

#include "pub/Engine.h"

// What the screens that lead into a battle do first.
namespace WarEntry {

// The position code of the first stage not yet won.
int currentPosition();
int minutesPerStamina();
// The stamina that a raid, a revenge or an attack on a town requires.
int raidStamina();
// Shows the stamina offer or, when today's purchases are used up, the VIP invitation.
void offerStamina();
// Spends or gains stamina in the client's copy, and moves the time at which it will be full.
void changeStamina(int amount);
// False, after leading the player to the barracks, when nothing can be deployed.
bool checkTroops();
// Sends the training orders that the barracks still hold back.
void flushTraining();
// Goes on at once without a shield, and otherwise once the player has agreed to give it up.
void giveUpShield(Callback goOn);

}  // namespace WarEntry
