#pragma once

#include <string>

#include "net/wire/SocialRecords.h"
#include "server/store/Archive.h"

namespace server {

class World;
struct Player;

// Its title and text are words, or keys of the language file, which the client shows in the player's language.
struct Letter {
    int id = 0;
    int expiresAt = 0;  // 0 for a letter that waits until it is claimed
    int type = MailType::Expiring;
    int giftId = 0;  // a row of the table that the type names
    std::string title;
    std::string text;
    int gold = 0;
    int silver = 0;
    int food = 0;
    int gloryCoins = 0;
    int arenaCoins = 0;
    int itemCode = 0;
    int itemCount = 0;
    bool claimed = false;

    STORED_FIELDS(id, expiresAt, type, giftId, title, text, gold, silver, food, gloryCoins, arenaCoins, itemCode,
                  itemCount, claimed)
};

// Gives the letter its id and, if it is of the expiring type, a week to be read in. A player who is online has it at
// once.
void sendMail(World& world, Player& player, Letter letter);

}  // namespace server
