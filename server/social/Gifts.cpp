/*
 * Pays a row of a gift table to a player item by item, and sends rolling notices to every open
 * session.
 */
#include "server/social/Gifts.h"

#include "data/rules/Activities.h"
#include "data/tables/GiftInfo.h"
#include "server/hero/Heroes.h"
#include "server/world/Call.h"
#include "server/world/Economy.h"

namespace server {

void grantGift(Player& player, const giftModelData& row) {
    for (const gift& item : row.items) {
        if (item.type == Activities::kResourceGift) {
            gain(player, item.code, item.count);
        } else {
            grantItems(player, item.code, item.count);
        }
    }
}

void announce(World& world, const std::string& text) {
    for (const auto& [id, session] : world.sessions()) world.push(*world.find(id), reply::ScrollNotice{text});
}

std::string announcedName(const Player& player) {
    std::string name = player.shownName();
    // Without "<" no font tag can begin inside the name: "<b>Li" becomes "b>Li" and cannot upset
    // the tags around it.
    std::erase(name, '<');
    return name;
}

}  // namespace server
