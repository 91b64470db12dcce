#pragma once

#include <string>
#include <vector>

#include "net/wire/Fields.h"

// Mail, rewards, rankings, shops and chat. Times are server seconds.

namespace MailType {
enum : int { Notice = 0, Expiring = 3, Gift = 4, ActivityReward = 5, SpendingGift = 7 };
}

// One mail; reply::Mail and reply::ActivityMail have the wire forms.
struct _SystemMessage {
    int id = 0;
    int deleteTime = 0;  // of an expiring mail
    int readFlag = 0;
    int status = 0;  // 0 until it is read or its reward taken
    int type = 0;    // see MailType
    int exp = 0;
    int silver = 0;
    int food = 0;
    int gold = 0;
    std::string title;
    std::string content;
    int heroCode = 0;
    int heroCount = 0;
    int fragmentCode = 0;
    int fragmentCount = 0;
    int itemCode = 0;
    int itemCount = 0;
    int sweepTickets = 0;
    int extraItemCode = 0;  // of an activity reward
    int extraItemCount = 0;
    int giftId = 0;
    int gloryCoin = 0;
    int heroCoin = 0;  // arena coins
};

// One achievement or daily task.
struct _Achivement {
    int code = 0;
    int level = 0;
    int progress = 0;
    int target = 0;
    int state = 0;  // 1 reached
    int claimed = 0;
    int read = 0;  // 0 while it is new
    int claimTime = 0;
    int ordinal = 0;  // local

    void fields(auto& io) { io(code, level, progress, target, state, claimed, read, claimTime); }
};

// The player's state in one activity.
struct _ActivityMessage {
    int id = 0;
    int type = 0;
    int endTime = 0;
    int finished = 0;
    int claimed = 0;
    int progress = 0;

    void fields(auto& io) { io(id, type, endTime, progress, wire::u16(finished), wire::u16(claimed)); }
};

namespace RewardKind {
enum : int { FirstRanking = 0, LastRanking = 3, FirstSignDay = 4, LastSignDay = 10, WeekBonus = 11 };
}

// A ranking reward, a sign-in day (Monday first) or a week bonus.
struct _RankingReward {
    int kind = 0;   // see RewardKind
    int value = 0;  // the place reached, or the signed days that a week bonus needs
    int gold = 0;
    int silver = 0;
    int food = 0;
    int itemCode = 0;
    int itemCount = 0;
    int claimed = 0;
    int time = 0;

    void fields(auto& io) { io(kind, value, gold, silver, food, itemCode, itemCount, claimed, time); }
};

// Gift packs and month cards.
struct RechargeInfo {
    int rechargeCount = 0;
    int rechargeTotal = 0;
    int eliteGiftCount = 0;     // purchases of goods 10125
    int legendGiftCount = 0;    // 10126
    int peerlessGiftCount = 0;  // 10127
    int monthCard30EndTime = 0;
    int monthCard98EndTime = 0;
    int monthCard30Claimed = 0;  // today
    int monthCard98Claimed = 0;

    void fields(auto& io) {
        io(rechargeCount, rechargeTotal, eliteGiftCount, legendGiftCount, peerlessGiftCount, monthCard30EndTime,
           monthCard98EndTime, wire::u16(monthCard30Claimed), wire::u16(monthCard98Claimed));
    }
};

// The offer for one kind of recruiting.
struct _RecruitHerosData {
    int kind = 0;
    int freeCount = 0;
    int nextFreeTime = 0;
    int price = 0;
    int drawCount = 0;

    void fields(auto& io) { io(kind, freeCount, nextFreeTime, price, drawCount); }
};

// A sold-out slot of a special shop.
struct _ShopHeroBuyState {
    int shopType = 0;  // 1 hero shop, 2 glory shop
    int code = 0;

    void fields(auto& io) { io(shopType, code); }
};

struct _BackMarketItem {
    int code = 0;
    int count = 0;
    int cost = 0;
    int currency = 0;
    int bought = 0;

    void fields(auto& io) { io(code, currency, cost, count, wire::u16(bought)); }
};

struct _RankingDataItem {
    int playerId = 0;
    std::string name;
    int value = 0;
    int secondValue = 0;
    int serverNumber = 0;
};

// One ranking tab; each tab's reply has its own wire form.
struct _RankingData {
    int tab = 0;  // local
    int ownPlace = 0;
    int ownValue = 0;
    int ownExtra = 0;  // the gap to the place above, or the best gain
    int rowCount = 0;  // as received, local
    std::vector<_RankingDataItem> rows;
};

struct _PublicChatData {
    int playerId = 0;
    int time = 0;
    std::string name;
    std::string text;

    void fields(auto& io) { io(playerId, name, text, time); }
};
