#pragma once

#include <string_view>

#include "pub/Engine.h"

// Month cards and gift packs, by goods code, as both the shop and the activity centre sell them.
namespace PaidGoods {

// A card can be renewed once it has fewer whole days left than this.
inline constexpr int kRenewalDays = 4;

int secondsLeft(int monthCard);
// Negative for a card that ran out a day ago or more.
int wholeDaysLeft(int monthCard);
// Never negative.
int getLeftDays(int monthCard);
// Today's.
int& claimedFlag(int monthCard);
// False, with a toast, while the card has too long to run.
bool checkRenewable(int monthCard);

int& purchaseCount(int pack);
bool isHavePurchase(int pack);
// False, with a toast, for a pack that is bought.
bool checkUnsold(int pack);
// False, with a toast, when the pack's hero would have no room.
bool checkHeroRoom(int pack);
// Shows the hero who came with a pack.
void celebratePack();

// Hears that the goods have been paid for, until the observer stops observing.
void observePurchase(int code, Callback callback);

// Shop cards, 248 by 392. A month card's has room below its picture; a pack's is complete.
Sprite* monthCardFace(int monthCard);
Node* packFace(int pack);
// The currency sign, a price and any words after it.
Node* priceLine(int price, Node* words = nullptr);

}  // namespace PaidGoods
