#pragma once

#include "pub/Engine.h"

// The bubble that names the campaign stage which unlocks a level of a soldier or spell, and sells it at once.
class UnlockBox : public Sprite {
public:
    // The entry, a tile in `window`, flies to the middle, loses its lock and returns. The screen is locked meanwhile.
    static void animate4Free(Node* window, Node* entry, int code, Callback whenDone);
    // Tells the server of a paid unlock and notes it in the player's research list.
    static void recordUnlock(int code, int level);

protected:
    // The tail points down at the entry, or up for a bubble below it.
    bool init(int code, int level, bool below, Callback onBuy);
};
