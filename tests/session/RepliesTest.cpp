/*
 * Hands encoded server replies to NetworkCallBack::onRecvMsg and checks what they leave in the
 * client's shared state: Vars, Database, the player record and the load state of Network. Where a
 * callback is expected, the test first makes the request through DataInteraction and then answers
 * with that request's sequence number. Frames are run before the payloads gathered in heard are
 * checked. Replies with sequence number 0 belong to no request of the test.
 */
#include <gmock/gmock.h>

#include "data/Vars.h"
#include "data/rules/Conf.h"
#include "data/rules/Const.h"
#include "data/rules/StringUtil.h"
#include "data/tables/Infos.h"
#include "engine/services/Settings.h"
#include "net/DataInteraction.h"
#include "net/Database.h"
#include "net/NetPromptBox.h"
#include "net/Network.h"
#include "net/NetworkCallBack.h"
#include "net/NotificationLayer.h"
#include "net/wire/Codec.h"
#include "net/wire/Replies.h"
#include "support/driver/Driver.h"

namespace {

using testing::ElementsAre;
using testing::Pair;

// Replies that add to this item stop at 999: 997 and 5 more give 999, not 1002.
constexpr int kPill = 24101;
// Requests are numbered from here in the order a test makes them, so swapping two requests also
// swaps the replies that reach their listeners.
constexpr int kFirstRequest = 1;

// Copies one member out of each record in the records' order, so that one ElementsAre checks the
// length, the order and the values of a list.
template <class Record, class Field>
std::vector<Field> each(const std::vector<Record>& records, Field Record::*field) {
    std::vector<Field> values;
    for (const auto& record : records) values.push_back(record.*field);
    return values;
}

class Replies : public Driver {
protected:
    // The tables must be loaded before the first reply, since tests set up buildings and expected
    // values from their rows.
    Replies() {
        infos().load();
        Director::get().setNotificationNode(NotificationLayer::getInstance());
    }

    // Takes the way of a real reply: the body is turned into bytes and decoded again, so a field
    // that the encoding leaves out does not reach the client here either.
    template <class Body>
    static void receive(const Body& body, int seqId = 0, int errorId = ErrorId::None) {
        Message message = wire::encode(body, seqId, errorId);
        // The message has just been written, and onRecvMsg has to read it from its start.
        message.rewind();
        NetworkCallBack::onRecvMsg(message);
    }

    // Bound to no node, so the callback does not depend on a panel that stays open. Each payload
    // is copied into heard in the order of the calls.
    Callback listener() {
        return Callback::unbound([this](const Payload& payload) { heard.push_back(payload); });
    }

    // The frames give a box time to be put up after the reply is handled. A box stays findable
    // afterwards, so a test must ask for "no prompt" before it sends the error that does prompt.
    bool prompts() {
        frames(2);
        return find<NetPromptBox>() != nullptr;
    }

    Vars& vars = *Vars::getInstance();
    Database& db = *Database::getInstance();
    DataInteraction& requests = *DataInteraction::getInstance();
    std::vector<Payload> heard;
};

// End times travel as absolute seconds and are kept as time left: kServerTime + 60 becomes 60. The
// VIP field arrives as an end time too, but is split into a state and m_vipEndTime. The 5 given
// for the search period does not reach the record, which holds 120.
TEST_F(Replies, ThePlayerRecordSetsTheClockAndKeepsWhatDoesNotTravel) {
    constexpr int kServerTime = kStartTime + 500;
    // Set before the reply, which leaves this field at its default; handling the reply must not
    // wipe it.
    playerDto().m_passingCheckpoint = 71005;
    receive(reply::Player{.dto = {.guradTime = kServerTime + 60,
                                  .m_serverTime = kServerTime,
                                  .m_vipState = kServerTime + 99,
                                  .m_citySearchPeriod = 5},
                          .townHallLevel = 4});

    EXPECT_EQ(StringUtil::getSecondsServerCurrentTime(), kServerTime);
    EXPECT_EQ(playerDto().guradTime, 60);
    EXPECT_EQ(playerDto().m_vipState, VipState::Limited);
    EXPECT_EQ(db.m_vipEndTime, kServerTime + 99);
    EXPECT_EQ(playerDto().m_citySearchPeriod, 120);
    EXPECT_EQ(playerDto().m_passingCheckpoint, 71005);
    EXPECT_EQ(vars.m_townHallLevel, 4);
    EXPECT_TRUE(vars.m_flagBeginner);
    EXPECT_EQ(Network::getInstance()->getDataLoadState(), LoadState::Player);
}

// Time left is end minus now, held at the ends of int. The smallest int minus kStartTime cannot be
// represented and stays the smallest, while the largest minus kStartTime fits and is exact.
TEST_F(Replies, NumbersAtTheEndsOfTheirRangeStopThere) {
    using Limits = std::numeric_limits<int>;
    const struct {
        int endTime;
        int seconds;
    } cases[] = {{kStartTime + 60, 60}, {Limits::min(), Limits::min()}, {Limits::max(), Limits::max() - kStartTime}};
    for (const auto& [endTime, seconds] : cases) {
        // This reply also sets the server clock to kStartTime, from which the shield below is
        // counted.
        receive(reply::Player{.dto = {.guradTime = endTime, .m_serverTime = kStartTime}});
        EXPECT_EQ(playerDto().guradTime, seconds);
        receive(reply::ShieldBought{.kind = 1, .endTime = endTime});
        EXPECT_EQ(db.m_buyGoodsSeconds, seconds);
    }

    for (const int most : {Limits::max(), Limits::min()}) {
        // Gives FirstHero + 1 for the upper end and FirstHero for the lower, so the second round
        // does not begin with the count left by the first.
        const int souls = Code::FirstHero + (most > 0);
        db.addItem(souls, most);
        // The second addition is the one that would overflow; the count must stay where it is.
        db.addItem(souls, most);
        EXPECT_EQ(db.itemCount(souls), most);
    }
}

// Request 1 is for building 5 and request 2 for the player's data. The error reply to request 1
// still runs its callback, and the second reply with that number finds none left, so two payloads
// are heard in all.
TEST_F(Replies, ACallbackRunsOnceWithItsOwnCopyEvenAfterAnError) {
    db.buildingDtoDatas = {{.uid = 5}};
    requests.upgrageOneBuilding(5, listener());
    requests.reGetPlayerData(listener());
    receive(reply::UpgradeStarted{}, kFirstRequest, ErrorId::PlayerShielded);
    receive(reply::UpgradeStarted{}, kFirstRequest);
    // Empties the building list. The first payload must still say 5, so it has to be a copy, and
    // the second is a default record with uid 0.
    receive(reply::Buildings{});
    receive(reply::Player{}, kFirstRequest + 1);
    frames();

    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(std::any_cast<_BuildingDtoData>(heard[0]).uid, 5u);
    EXPECT_EQ(std::any_cast<_BuildingDtoData>(heard[1]).uid, 0u) << "the list was empty by then";
    // The three replies after the error carry none, yet the recorded error stays.
    EXPECT_EQ(vars.m_head.m_errorId, ErrorId::PlayerShielded);
    EXPECT_EQ(Network::getInstance()->getDataLoadState(), LoadState::Buildings) << "a reload is no loading step";
}

TEST_F(Replies, ACallbackOfAClosedPanelIsDropped) {
    // The callback belongs to a node that is added to nothing and is gone after the frames below,
    // so the reply must not run it.
    requests.requestCityInfo({make<Node>(), [this] { heard.emplace_back(); }});
    frames();
    receive(reply::CityFound{{.cityId = 1}}, kFirstRequest);
    receive(reply::CityFound{{.cityId = 2}});
    EXPECT_THAT(each(db.penetrateDatas, &_PenetrateData::cityId), ElementsAre(2));
    // Kept as an absolute second of the server clock, not as time left.
    EXPECT_EQ(db.penetrateDatas[0].readyDeadline, StringUtil::getSecondsServerCurrentTime() + 540);
    frames();
    EXPECT_TRUE(heard.empty());
}

// Five errors pass without a box before Maintenance brings one.
TEST_F(Replies, OnlyErrorsThatTheTableMarksPrompt) {
    for (const int errorId : {5, -30, -32768}) receive(reply::Heartbeat{}, 0, errorId);
    receive(reply::Login{}, 0, ErrorId::AccountExists);
    receive(reply::PlayerNameSet{}, 0, ErrorId::NameTaken);
    EXPECT_FALSE(prompts());
    EXPECT_EQ(vars.m_head.m_errorId, ErrorId::NameTaken);
    // A refused name sets this flag too, while m_hasSetPlayerName stays 0, so neither can stand in
    // for the other.
    EXPECT_TRUE(db.m_nameChanged);
    EXPECT_EQ(playerDto().m_hasSetPlayerName, 0);

    receive(reply::Login{}, 0, ErrorId::Maintenance);
    EXPECT_TRUE(prompts());
}

// An end of -1 reads as forever and 0 as undecided; kStartTime is written out as a date and time.
TEST_F(Replies, ABanKeepsItsEndAndReason) {
    for (const auto& [end, shown] : {std::pair{-1, tr("network.banned.forever")},
                                     {0, tr("network.banned.undecided")},
                                     {int{kStartTime}, std::string("2026-06-10 10:00:00")}}) {
        receive(reply::Login{end, "cheating"}, 0, ErrorId::Banned);
        EXPECT_EQ(vars.m_banEndText, shown);
    }
    EXPECT_EQ(vars.m_banReason, "cheating");
    EXPECT_TRUE(prompts());
}

TEST_F(Replies, AFailedSearchHandsOverItsErrorAndNoTown) {
    requests.searchPlayerInfo(0, listener());
    requests.searchThatPlayerInfo("cao", listener());
    receive(reply::Opponent{{.buildings = {{.uid = 1}}}}, kFirstRequest);
    // Built from a head alone, since receive would add a body. The handler must not read a town
    // from it, nor hand over the one found by the first search.
    Message bare({static_cast<uint16_t>(Reply::Opponent), ErrorId::PlayerOnline, kFirstRequest + 1});
    NetworkCallBack::onRecvMsg(bare);

    EXPECT_FALSE(prompts());
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(std::any_cast<FightPlayerInfo>(heard[0]).buildings.size(), 1u);
    EXPECT_EQ(std::any_cast<FightPlayerInfo>(heard[1]).error, ErrorId::PlayerOnline);
    EXPECT_TRUE(std::any_cast<FightPlayerInfo>(heard[1]).buildings.empty());
}

TEST_F(Replies, QueuesAndTroopsReachTheirBuildings) {
    receive(reply::Buildings{
        {{.uid = 1, .code = Code::Barrack}, {.uid = 2}, {.uid = 3, .code = Code::Camp, .foodStorage = 9}}});
    receive(reply::Troops{{{21000, 8}}});
    // Town has no building 99, so that queue is passed over. Each slot is a map of its own because
    // one map for all would sort by code and put 21000 before 21001, losing the order of training.
    receive(reply::BarrackQueues{{{99, 1, {{21000, 1}}}, {1, 40, {{21001, 2}, {21000, 3}}}}});
    // Spells are listed piece by piece, so two of the same code make two slots of one, not one
    // slot of two.
    receive(reply::SpellQueue{2, 70, {31000, 31000}});
    receive(reply::Spells{{{31001, 2}}});

    using Slot = std::map<int, int>;
    EXPECT_THAT(db.findBuilding(1)->trainQueue, ElementsAre(Slot{{21001, 2}}, Slot{{21000, 3}}));
    EXPECT_THAT(db.findBuilding(2)->trainQueue, ElementsAre(Slot{{31000, 1}}, Slot{{31000, 1}}));
    EXPECT_THAT(each(db.buildingDtoDatas, &_BuildingDtoData::lastActionTime), ElementsAre(40, 70, 0));
    // The 9 sent for the camp is not kept.
    EXPECT_EQ(db.findBuilding(3)->foodStorage, 0);
    // Spells share one set of counts with the troops.
    EXPECT_THAT(vars.m_troopCounts, ElementsAre(Pair(21000, 8), Pair(31001, 2)));
    EXPECT_TRUE(db.m_playerDataReady);
}

TEST_F(Replies, WhatALostTownHeldIsStoredUpToTheLimits) {
    const int capacity = infos().buildingsInfo->getBuildingModelData(Code::Fenghuotai, 1).maxStoredFood;
    // Leaves room for 100, so of the 250 food received 150 are lost. The capacity is read from the
    // table, and the test keeps holding when that row changes.
    db.buildingDtoDatas = {{.uid = 1, .code = Code::Fenghuotai, .level = 1, .foodStorage = capacity - 100}};
    receive(reply::CityLost{ResourceType::Food, 250});
    receive(reply::CityLost{ResourceType::Silver, 30});
    receive(reply::CityLost{kPill, 2000});
    EXPECT_EQ(db.findBuilding(1)->foodStorage, capacity);
    EXPECT_EQ(db.findBuilding(1)->silverStorage, 30);
    EXPECT_EQ(db.itemCount(kPill), 999);
}

TEST_F(Replies, CampaignProgressFindsTheCurrentStageAndTodaysDrops) {
    const int today = Clock::localTime(kStartTime).tm_yday;
    // Each setting holds a day of the year and a count, and the count holds for that day alone.
    // Day 364 is later in the year than today, so only an equal day may count; a test for "not
    // before today" would wrongly keep it.
    Settings::setString("stages1", fmt::format("{},3", today));
    Settings::setString("stages2", fmt::format("{},3", today - 1));
    Settings::setString("stages3", "364,3");  // last December
    // Stage 1 is won and 2 is not, which makes 2 the current one; 3 is the first whose last number
    // is 0.
    receive(reply::CampaignProgress{{{1, 3, 1}, {2, 0, 1}, {3, 0, 0}, {4, 0, 0}}});

    EXPECT_EQ(playerDto().m_passingCheckpoint, 2);
    EXPECT_EQ(playerDto().m_firstOpenCheckpoint, 3);
    // Indexed by the stage's id, not by its place in the reply.
    EXPECT_EQ(db.pveServerDatas[1].dailyCount, 3);
    EXPECT_EQ(db.pveServerDatas[2].dailyCount, 0);
    EXPECT_EQ(db.pveServerDatas[3].dailyCount, 0);

    receive(reply::CampaignProgress{{{1, 3, 1}, {2, 1, 1}}});
    EXPECT_EQ(playerDto().m_passingCheckpoint, 2) << "the last stage, once all are won";
    EXPECT_THAT(db.pveStageIds, ElementsAre(1, 2));
}

// Raid 1 has been seen, and 2 to 6 have not. The first four of these are kept, and the glory is
// summed over them alone: 7 - 10 - 10 - 10 = -23. Raid 6 is neither listed nor counted.
TEST_F(Replies, OnlyFourUnseenRaidsAreAnnounced) {
    reply::DefenceReports reports{{{.id = 1, .gloryChange = 50, .seen = 1}, {.id = 2, .gloryChange = 7, .win = 1}}};
    for (uint64_t id = 3; id <= 6; ++id) reports.items.push_back({.id = id, .gloryChange = 10});
    receive(reports);
    EXPECT_THAT(each(db.unseenDefendRecords, &_FightingRecordData::id), ElementsAre(2, 3, 4, 5));
    EXPECT_EQ(playerDto().m_unseenGloryChange, -23);
    EXPECT_EQ(Network::getInstance()->getDataLoadState(), LoadState::Done);
}

TEST_F(Replies, RecruitingSortsHeroesFromSoulsAndItems) {
    constexpr int kNew = Code::FirstHero, kInPieces = kNew + 1, kRepeated = kNew + 2;
    db.addItem(kPill, 997);
    receive(reply::Recruited{{{ResourceType::Silver, 500}},
                             {{.uid = 9, .code = kNew, .quality = 2},
                              {.code = kInPieces, .quality = 2, .fragmentFlag = 1, .fragmentCount = 3},
                              {.code = kRepeated, .quality = 2, .star = 1},
                              {.code = kPill, .fragmentCount = 5}}});

    EXPECT_THAT(each(db.heroDtoDatas, &_HeroDtoData::code), ElementsAre(kNew));
    // Rewards come before heroes in this list: the 500 silver first, then one entry for each of
    // the four results.
    EXPECT_THAT(each(db.newHeroDtoDatas, &_HeroDtoData::rewardValue), ElementsAre(500, 0, 0, 0, 0));
    EXPECT_EQ(db.itemCount(kInPieces), 3);
    // Keeps the next comparison from passing with 0 on both sides.
    EXPECT_GT(db.itemCount(kRepeated), 0);
    EXPECT_EQ(db.itemCount(kRepeated), infos().heroSoul->getHerouSoul(2, 1).repeatSoul);
    EXPECT_EQ(db.itemCount(kPill), 999);
}

TEST_F(Replies, ATalentChangesOnlyWhenItIsKept) {
    db.heroDtoDatas = {{.uid = 9, .talentType = 1}};
    requests.refreshHeroTalent(9, listener());
    // Hero 8 is not in the list, so the reply to this request must not reach the listener.
    requests.replaceHeroTalent(8, listener());
    receive(reply::TalentRefreshed{9, 5, 2}, kFirstRequest);
    receive(reply::TalentReplaced{8, 5, 2}, kFirstRequest + 1);
    frames();
    ASSERT_EQ(heard.size(), 1u) << "no call for a hero that is not owned";
    EXPECT_EQ(std::any_cast<_HeroDtoData>(heard[0]).talentType, 5);
    // The listener saw 5 in its own copy; the owned hero keeps 1 until TalentReplaced arrives.
    EXPECT_EQ(db.findHero(9)->talentType, 1);

    receive(reply::TalentReplaced{9, 5, 2});
    EXPECT_EQ(db.findHero(9)->talentType, 5);
}

TEST_F(Replies, MailIsAppendedAndCountedWhenItHoldsAReward) {
    const reply::Mail mail{{{.type = MailType::Notice, .title = "news"},
                            {.type = 1, .silver = 5},
                            {.type = MailType::Gift},
                            {.type = 1},
                            {.status = 1, .type = 1, .gold = 5}}};
    receive(mail);
    EXPECT_EQ(db.noticeMessage.title, "news");
    // The silver and the gift count. The notice, the mail without a reward and the one with status
    // 1 do not.
    EXPECT_EQ(db.m_unreadMessageCount, 2);

    db.m_unreadMessageCount = 5;
    receive(reply::Mail{{mail.items[1], mail.items[2]}});
    // The same two mails, now without a notice, raise the count by one together. The list grows
    // from 4 to 6.
    EXPECT_EQ(db.m_unreadMessageCount, 6);
    EXPECT_EQ(db.systemMessages.size(), 6u);
}

TEST_F(Replies, TheLoginsMailboxInPartsIsCountedWhole) {
    const _SystemMessage notice{.type = MailType::Notice, .title = "news"}, reward{.type = 1, .silver = 5},
        claimed{.status = 1, .type = MailType::Expiring, .gold = 5};
    receive(reply::Mail{{notice, reward, reward}});
    receive(reply::Mail{{notice, claimed}});
    receive(reply::Mail{{notice, reward, {.type = 1}, reward}});
    // Each part begins with the notice, and here each unclaimed reward counts: 2 + 0 + 2. The
    // notices are left out of systemMessages, which gets 2 + 1 + 3.
    EXPECT_EQ(db.m_unreadMessageCount, 4);
    EXPECT_EQ(db.systemMessages.size(), 6u);
}

// Achievement 2 is known and keeps ordinal 1. Achievement 3 is new and gets ordinal 2, yet stands
// first in the list, so place and ordinal must not be mixed up.
TEST_F(Replies, AchievementsKeepTheirOrdinalWhenReplaced) {
    receive(reply::Achievements{{{1, 1}, {2, 1}}});
    receive(reply::AchievementsReplaced{{{2, 1, 30}, {3, 1, 40}}});
    receive(reply::AchievementChanged{{1, 2, 50}});
    EXPECT_THAT(each(db.achivements, &_Achivement::progress), ElementsAre(40, 50, 30));
    EXPECT_THAT(each(db.achivements, &_Achivement::ordinal), ElementsAre(2, 0, 1));
}

TEST_F(Replies, RankingsAndRewardsLeaveOutWhatTheScreensCannotShow) {
    playerDto().m_serverNumber = 3;
    receive(reply::GainRanking{{.rows = {{.value = 5}, {.value = 0}, {.value = -1}}}});
    EXPECT_THAT(each(db.rankingMRXRData.rows, &_RankingDataItem::serverNumber), ElementsAre(3));
    // Counts all rows received, also the two that are not kept.
    EXPECT_EQ(db.rankingMRXRData.rowCount, 3);

    // Tries the kinds on both sides of each border: 0 to 3, 4 to 10, and 11 alone; -1 and 12 go
    // nowhere.
    receive(reply::Rewards{{{-1}, {0}, {3}, {4}, {10}, {11}, {12}}});
    EXPECT_THAT(each(db.rankRewards, &_RankingReward::kind), ElementsAre(0, 3));
    EXPECT_THAT(each(db.signRewards, &_RankingReward::kind), ElementsAre(4, 10));
    EXPECT_THAT(each(db.weekRewards, &_RankingReward::kind), ElementsAre(11));
}

TEST_F(Replies, ChatAndNoticesKeepTheirOrder) {
    playerDto().m_playerId = 7;
    receive(reply::ChatHistory{{{7, 1, "liu", "a"}, {8, 2, "cao", "b"}}});
    receive(reply::Chat{9, "sun", "c"});
    // Player 7 is the client's own, so that line shows the word for "me" in place of "liu".
    EXPECT_THAT(each(db.publicChatDatas, &_PublicChatData::name), ElementsAre(tr("chat.me"), "cao", "sun"));

    receive(reply::ScrollNotice{"first"});
    receive(reply::ScrollNotice{"second"});
    // Each call takes the oldest notice away, so the third finds none.
    for (const char* expected : {"first", "second", ""})
        EXPECT_EQ(Network::getInstance()->getOneScrollMessage(), expected);
}

}  // namespace
