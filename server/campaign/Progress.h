#pragma once

namespace server {

struct Player;

// The campaign stage that the player is at, as the client reckons it: what the stage has passed opens the army.
int currentStage(const Player& player);

}  // namespace server
