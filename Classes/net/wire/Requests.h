/*
 * Gives every client message a plain struct that the caller fills and whose fields() passes the
 * members to io in wire order. The id travels with the type as kId, so sending a body needs no
 * separate id that could disagree with it. Requests with the same layout share a shape from wire
 * or a template on the id, and many names recur in the reply namespace for the message that goes
 * the other way. The structs are aggregates, so a caller may fill them by position; reordering
 * members can therefore change what is sent even if fields() stays as it is.
 */
#pragma once

#include "net/wire/Shapes.h"
#include "net/wire/WarRecords.h"

// The body of every request, under the name of its id. Codec.h reads and writes them.

namespace request {

// Session and player

struct Login {
    static constexpr auto kId = Request::Login;
    std::string account;
    int clientVersion = 0;
    int protocolVersion = 0;
    std::string loginKey;
    int relogin = 0;  // 1 after a dropped connection
    // Both versions are plain ints side by side, so swapping them compiles. relogin is the only
    // narrowed value and closes the body.
    void fields(auto& io) { io(account, clientVersion, protocolVersion, loginKey, wire::i16(relogin)); }
};

// Stores the guide progress that reply::Player hands back as guideFinished, guideTask, guideStep
// and guideData. Order and widths have to match there.
struct SaveGuide {
    static constexpr auto kId = Request::SaveGuide;
    int finished = 0;
    int task = 0;
    int step = 0;
    std::string note;
    void fields(auto& io) { io(wire::u16(finished), task, step, note); }
};

struct VisitPlayer {
    static constexpr auto kId = Request::VisitPlayer;
    int ownId = 0;
    int playerId = 0;
    int serverNumber = 0;
    std::string playerName;
    // The player's own id goes first and the visited player's second. Both are ints, so the
    // compiler does not catch a mix-up.
    void fields(auto& io) { io(ownId, playerId, serverNumber, playerName); }
};

using Heartbeat = wire::Empty<Request::Heartbeat>;
using ReloadPlayer = wire::One<Request::ReloadPlayer, int>;  // own id
using SetPlayerName = wire::One<Request::SetPlayerName, std::string>;
using BuyStamina = wire::One<Request::BuyStamina, int>;  // purchases
using DailyReset = wire::Empty<Request::DailyReset>;
using HaveMeal = wire::Empty<Request::HaveMeal>;
using CheckServerTime = wire::One<Request::CheckServerTime, int>;     // the client's idea of it
using InvasionResult = wire::One<Request::InvasionResult, uint16_t>;  // 1 won, 0 begun or lost
using InvasionStart = wire::Empty<Request::InvasionStart>;

// Town

struct PlaceBuilding {
    static constexpr auto kId = Request::PlaceBuilding;
    int code = 0;
    int column = 0;
    int row = 0;
    // An id from the caller's side, since no server uid is known for the building yet.
    // reply::BuildingPlaced brings the uid but does not repeat this value.
    uint64_t localId = 0;
    void fields(auto& io) { io(code, column, row, localId); }
};

struct MoveBuilding {
    static constexpr auto kId = Request::MoveBuilding;
    uint64_t uid = 0;
    int column = 0;
    int row = 0;
    // Column goes before row, as in PlaceBuilding. Swapping them would mirror the position: column
    // 3, row 8 would become column 8, row 3.
    void fields(auto& io) { io(uid, column, row); }
};

// reply::ResourceCollected returns only the uid and a time, so a caller that needs the amount
// later has to keep it.
struct CollectResource {
    static constexpr auto kId = Request::CollectResource;
    uint64_t uid = 0;
    int amount = 0;
    void fields(auto& io) { io(uid, amount); }
};

struct SetCrossbowMode {
    static constexpr auto kId = Request::SetCrossbowMode;
    uint64_t uid = 0;
    int mode = 0;  // 1 air and ground, 0 ground only
    // Sends the mode wanted and not a toggle, so repeating the request with the same mode asks for
    // the same result.
    void fields(auto& io) { io(uid, wire::u16(mode)); }
};

struct BuyResource {
    static constexpr auto kId = Request::BuyResource;
    int playerId = 0;
    int fromShop = 0;  // 0 to cover a shortfall
    int resourceType = 0;
    int amount = 0;
    // The two middle values are 16 bits wide and the outer two are full ints, so an amount above
    // 65535 still fits.
    void fields(auto& io) { io(playerId, wire::u16(fromShop), wire::u16(resourceType), amount); }
};

using UpgradeBuilding = wire::ByUid<Request::UpgradeBuilding>;
using FinishBuilding = wire::ByUid<Request::FinishBuilding>;
using FastFinishBuilding = wire::ByUid<Request::FastFinishBuilding>;
using CancelUpgrade = wire::ByUid<Request::CancelUpgrade>;
using SellBuilding = wire::ByUid<Request::SellBuilding>;
using StartObstacleRemoval = wire::ByUid<Request::StartObstacleRemoval>;
using FinishObstacleRemoval = wire::ByUid<Request::FinishObstacleRemoval>;
using CancelObstacleRemoval = wire::ByUid<Request::CancelObstacleRemoval>;
using FastObstacleRemoval = wire::ByUid<Request::FastObstacleRemoval>;
using ReloadCrossbow = wire::ByUid<Request::ReloadCrossbow>;
using BuyShield = wire::One<Request::BuyShield, uint16_t>;  // kind

// Army and research

template <Request Id>
struct SoldierOrder {
    static constexpr auto kId = Id;
    uint64_t uid = 0;  // the barrack
    int code = 0;
    int count = 0;
    void fields(auto& io) { io(uid, code, count); }
};

// For jobs that belong to a building with a 64-bit uid. FastFinishResearch and FastRevenge look
// alike but are separate structs, because they name their target by an int.
template <Request Id>
struct FastFinish {
    static constexpr auto kId = Id;
    uint64_t uid = 0;
    int secondsLeft = 0;
    void fields(auto& io) { io(uid, secondsLeft); }
};

// There is no count as in SoldierOrder, so one request names one spell, and three spells take
// three requests.
struct ProduceSpell {
    static constexpr auto kId = Request::ProduceSpell;
    uint64_t uid = 0;
    int code = 0;
    void fields(auto& io) { io(uid, code); }
};

struct CancelSpell {
    static constexpr auto kId = Request::CancelSpell;
    uint64_t uid = 0;
    int code = 0;
    int position = 0;  // in the queue, from 1
    // The position is needed because the same code may stand in the queue more than once. It
    // counts from 1, so the entry at index 2 of a vector goes as 3; sending the index itself would
    // name the entry before it.
    void fields(auto& io) { io(uid, code, wire::u16(position)); }
};

// Research is named by its code alone, without the uid of a building, and code takes 4 bytes where
// FastFinish has an 8-byte uid.
struct FastFinishResearch {
    static constexpr auto kId = Request::FastFinishResearch;
    int code = 0;
    int secondsLeft = 0;
    void fields(auto& io) { io(code, secondsLeft); }
};

struct UnlockResearch {
    static constexpr auto kId = Request::UnlockResearch;
    int code = 0;
    int level = 0;
    void fields(auto& io) { io(code, level); }
};

using TrainSoldiers = SoldierOrder<Request::TrainSoldiers>;
using CancelSoldiers = SoldierOrder<Request::CancelSoldiers>;
using FastTrainSoldiers = FastFinish<Request::FastTrainSoldiers>;
using FastProduceSpells = FastFinish<Request::FastProduceSpells>;
using StartResearch = wire::One<Request::StartResearch, int>;    // code
using FinishResearch = wire::One<Request::FinishResearch, int>;  // code

// Raids

struct UploadBattleRecord {
    static constexpr auto kId = Request::UploadBattleRecord;
    // Ties the record to one fight. reply::RaidEnded is a reply that carries a fight's id.
    uint64_t fightId = 0;
    std::string record;
    void fields(auto& io) { io(fightId, record); }
};

struct UploadTombstones {
    static constexpr auto kId = Request::UploadTombstones;
    int playerId = 0;
    std::vector<Tombstone> tombstones;
    // The tombstones go by the record's own form, which reply::Tombstones uses as well, so a
    // change to Tombstone affects both directions.
    void fields(auto& io) { io(playerId, tombstones); }
};

// playerId is the target of the revenge; reply::RevengeLocks lists such players as attackerId,
// each with an end time from which the seconds left can be worked out.
struct FastRevenge {
    static constexpr auto kId = Request::FastRevenge;
    int playerId = 0;
    int secondsLeft = 0;
    void fields(auto& io) { io(playerId, secondsLeft); }
};

using SearchOpponent = wire::One<Request::SearchOpponent, int16_t>;  // 1 for the next opponent
using SearchPlayer = wire::One<Request::SearchPlayer, std::string>;  // name
using StartRaid = wire::One<Request::StartRaid, int>;                // opponent id
using RaidProgress = wire::One<Request::RaidProgress, _EndFightingStatisticsData>;
using EndRaid = wire::One<Request::EndRaid, _EndFightingStatisticsData>;
using TakeRaidBonus = wire::Empty<Request::TakeRaidBonus>;
using CollectTombstones = wire::Empty<Request::CollectTombstones>;
using AbandonBattle = wire::Empty<Request::AbandonBattle>;
using DefenceReports = wire::Empty<Request::DefenceReports>;
using Replay = wire::ByUid<Request::Replay>;

// Campaign

struct EndStage {
    static constexpr auto kId = Request::EndStage;
    _CheckpointsEndFightingStatisticsData result;
    // Sends a selection of the record's values. sweepKind is left out, as it has a meaning only
    // for SweepStage, which shares the record.
    void fields(auto& io) {
        io(result.stageId, wire::u16(result.stars), result.silver, result.food, result.drops, result.deadSoldiers,
           result.heroes, result.sweepTickets);
    }
};

struct SweepStage {
    static constexpr auto kId = Request::SweepStage;
    _CheckpointsEndFightingStatisticsData result;
    // Leaves out the stars and the dead soldiers that EndStage sends and puts sweepKind before the
    // tickets. Values set in the omitted members are silently not sent.
    void fields(auto& io) {
        io(result.stageId, result.silver, result.food, result.drops, result.heroes, wire::i16(result.sweepKind),
           result.sweepTickets);
    }
};

using Stage = wire::One<Request::Stage, int>;                      // stage id
using ResetStageCount = wire::One<Request::ResetStageCount, int>;  // stage id

// Heroes

struct Recruit {
    static constexpr auto kId = Request::Recruit;
    int kind = 0;   // or a ticket's code
    int price = 0;  // 0 for a free draw
    // kind has the full int width because it may also hold a ticket's code.
    void fields(auto& io) { io(kind, price); }
};

struct PutHero {
    static constexpr auto kId = Request::PutHero;
    uint64_t campId = 0;
    uint64_t heroId = 0;
    // Camp first, then hero. Both are 64-bit ids, so exchanged arguments compile and name the
    // wrong things.
    void fields(auto& io) { io(campId, heroId); }
};

// One request can use up several kinds of item: each entry of items has its own code and count,
// and heroId applies to all of them.
template <Request Id>
struct FeedHero {
    static constexpr auto kId = Id;
    uint64_t heroId = 0;
    std::vector<CodeCount> items;
    void fields(auto& io) { io(heroId, items); }
};

using UpgradeHeroSkill = FeedHero<Request::UpgradeHeroSkill>;
using AddHeroExp = FeedHero<Request::AddHeroExp>;
using CureHero = wire::ByUid<Request::CureHero>;
using UpgradeHeroStar = wire::ByUid<Request::UpgradeHeroStar>;
using RefreshTalent = wire::ByUid<Request::RefreshTalent>;
using ReplaceTalent = wire::ByUid<Request::ReplaceTalent>;
using ComposeHero = wire::One<Request::ComposeHero, uint64_t>;  // hero code
using BuyMaterial = wire::One<Request::BuyMaterial, int>;       // goods code

// Territory

struct EndCityFight {
    static constexpr auto kId = Request::EndCityFight;
    uint64_t cityId = 0;
    int held = 0;
    std::string ownerName;
    int resourceType = 0;
    int amount = 0;
    int win = 0;
    int stars = 0;
    std::string troopsUsed;
    std::string note;
    void fields(auto& io) {
        // The order mixes strings and numbers and has to be kept exactly. Only win and stars are
        // narrowed, while held goes as a full int although it stands among short values.
        io(cityId, held, ownerName, resourceType, amount, wire::i16(win), wire::i16(stars), troopsUsed, note);
    }
};

struct PutCityHero {
    static constexpr auto kId = Request::PutCityHero;
    uint64_t cityId = 0;
    uint64_t campId = 0;
    uint64_t heroId = 0;
    // The layout of PutHero with the city's id in front, because here the camp belongs to a city.
    void fields(auto& io) { io(cityId, campId, heroId); }
};

using SearchCity = wire::Empty<Request::SearchCity>;
using StartCityFight = wire::ByUid<Request::StartCityFight>;
using CityGarrison = wire::ByUid<Request::CityGarrison>;
using CollectCity = wire::ByUid<Request::CollectCity>;
using HarvestBeacon = wire::Empty<Request::HarvestBeacon>;
using CityReports = wire::Empty<Request::CityReports>;
using ClaimCityReport = wire::ByUid<Request::ClaimCityReport>;

// Arena and rankings

template <Request Id>
struct ByPlayer {
    static constexpr auto kId = Id;
    int playerId = 0;
    std::string playerName;
    void fields(auto& io) { io(playerId, playerName); }
};

struct EndArenaFight {
    static constexpr auto kId = Request::EndArenaFight;
    int opponentId = 0;
    std::string opponentName;
    int win = 0;
    std::string lineUp;
    // Begins like StartArenaFight, with the opponent's id and name, and then adds the outcome.
    // CancelArenaFight, in contrast, sends the id alone.
    void fields(auto& io) { io(opponentId, opponentName, wire::u16(win), lineUp); }
};

using ArenaOpponents = wire::One<Request::ArenaOpponents, int16_t>;      // 1 after paying to skip the cool-down
using StartArenaFight = ByPlayer<Request::StartArenaFight>;              // the opponent
using CancelArenaFight = wire::One<Request::CancelArenaFight, int>;      // opponent id
using SetArenaLineUp = wire::One<Request::SetArenaLineUp, std::string>;  // each hero's id and slot
using ArenaReports = wire::Empty<Request::ArenaReports>;
using ResetArena = wire::Empty<Request::ResetArena>;
using WarRanking = ByPlayer<Request::WarRanking>;
using GloryRanking = ByPlayer<Request::GloryRanking>;
using GainRanking = ByPlayer<Request::GainRanking>;
using ArenaRanking = ByPlayer<Request::ArenaRanking>;

// Rewards, shops and chat

struct ClaimAchievement {
    static constexpr auto kId = Request::ClaimAchievement;
    int code = 0;
    int level = 0;
    // The level is needed as well as the code, since one achievement can have several levels.
    void fields(auto& io) { io(code, level); }
};

struct ClaimReward {
    static constexpr auto kId = Request::ClaimReward;
    int kind = 0;  // see RewardKind
    int value = 0;
    // The pair corresponds to the first two values of _RankingReward. With kind 11, a week bonus,
    // value is the number of signed days: 11 and 5 stand for the bonus that needs five days.
    void fields(auto& io) { io(kind, value); }
};

struct UpdateMail {
    static constexpr auto kId = Request::UpdateMail;
    int mailId = 0;
    int mailType = 0;
    int read = 0;
    int claimed = 0;
    // Both flags go in every update. A mail that was read but whose reward is still open goes as
    // read 1, claimed 0, and a flag the caller forgets to set goes as 0.
    void fields(auto& io) { io(mailId, mailType, wire::u16(read), wire::u16(claimed)); }
};

struct UpdateActivity {
    static constexpr auto kId = Request::UpdateActivity;
    int id = 0;
    int state = 0;
    // id keeps the full int, as in _ActivityMessage; only the state is narrowed.
    void fields(auto& io) { io(id, wire::u16(state)); }
};

struct RedeemCoupon {
    static constexpr auto kId = Request::RedeemCoupon;
    std::string coupon;
    int giftKind = 0;
    void fields(auto& io) { io(coupon, giftKind); }
};

struct Chat {
    static constexpr auto kId = Request::Chat;
    int playerId = 0;
    std::string name;
    std::string text;
    // The same layout as reply::Chat, so a message can be passed on unchanged.
    void fields(auto& io) { io(playerId, name, text); }
};

// The shop type is part of the body for the black market too, although that purchase already has
// its own id, so the caller has to fill it in both cases.
template <Request Id>
struct ShopPurchase {
    static constexpr auto kId = Id;
    int shopType = 0;
    int code = 0;
    void fields(auto& io) { io(shopType, code); }
};

using BuySpecialShop = ShopPurchase<Request::BuySpecialShop>;
using BuyBlackMarket = ShopPurchase<Request::BuyBlackMarket>;
using RefreshSpecialShop = wire::One<Request::RefreshSpecialShop, int>;  // shop type
using RefreshBlackMarket = wire::Empty<Request::RefreshBlackMarket>;
using MarkAchievementsRead = wire::Empty<Request::MarkAchievementsRead>;
using ReSign = wire::One<Request::ReSign, int>;                      // the day's reward kind
using ClaimDayRecharge = wire::One<Request::ClaimDayRecharge, int>;  // gift id
using ClaimMonthCard = wire::One<Request::ClaimMonthCard, int>;      // goods code
using ChatHistory = wire::Empty<Request::ChatHistory>;

}  // namespace request
