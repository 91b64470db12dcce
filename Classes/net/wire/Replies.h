/*
 * Gives every server message a plain struct whose fields() hands its members to io in wire order,
 * so one list of values serves both reading and writing. A message body names its id in kId, so
 * generic code can tell from the type alone which message it holds; BarrackQueue and RevengeLock
 * have none because they are rows inside other bodies. Bodies with a common layout come from the
 * shapes in wire or from a template on the id. The order of values and wrappers such as wire::u16
 * are the protocol itself, so both ends have to change together.
 */
#pragma once

#include "net/wire/PlayerDto.h"
#include "net/wire/Shapes.h"
#include "net/wire/SocialRecords.h"
#include "net/wire/WarRecords.h"

// The body of every reply and push, under the name of its id. Codec.h reads and writes them.

namespace reply {

// Session and player

// Only a ban needs the body.
struct Login {
    static constexpr auto kId = Reply::Login;
    int banEndTime = 0;  // -1 for ever, 0 undecided
    std::string banReason;
    // banEndTime goes as a plain int because -1 is one of its values, which an unsigned 16-bit
    // field could not hold.
    void fields(auto& io) { io(banEndTime, banReason); }
};

// Most values land in dto, but the guide progress and the town hall level have members of their
// own, so copying dto alone would leave them behind.
struct Player {
    static constexpr auto kId = Reply::Player;
    PlayerDto dto;
    int guideFinished = 0;
    int guideTask = 0;
    int guideStep = 0;
    std::string guideData;
    int townHallLevel = 0;
    // The io calls run on as one body. Dropping or moving a value shifts everything after it, and
    // as many neighbours are plain numbers the compiler would not notice.
    void fields(auto& io) {
        using wire::u16;
        // The wrappers set the width on the wire independently of the member's own type. Without
        // one, a value would go in the form of its member and displace the values behind it.
        io(dto.m_playerId, dto.m_playerName, u16(dto.m_level), dto.m_exp, dto.m_glory, dto.m_fightingPower,
           dto.guradTime, dto.m_gold, dto.m_silver, dto.m_food, u16(dto.m_hasSetPlayerName),
           wire::u32(dto.m_serverTime));
        // The same four values, in the same order and widths, as request::SaveGuide sends, where
        // guideData is called note.
        io(u16(guideFinished), guideTask, guideStep, guideData);
        io(u16(dto.m_beingAttacked), dto.m_attackEndTime);
        // The same three values in the same layout as reply::Vip, so a change to one calls for the
        // same change to the other.
        io(dto.m_vipState, u16(dto.m_vipLevel), dto.m_vipExp);
        // townHallLevel is not part of dto, yet it stands between the sign-in counts and the guard
        // purchases. It has to stay here and cannot be gathered with the other separate members.
        io(dto.m_signCount, dto.m_reSignCount, townHallLevel);
        io(dto.m_guardBuyCount, dto.m_physicalPower, dto.m_physicalPowerTime, dto.m_physicalPowerBought,
           dto.m_sweepCount, dto.m_dailyResetTime, u16(dto.m_lunchTaken), u16(dto.m_dinnerTaken));
        io(dto.m_serverNumber, dto.m_honor, dto.m_newbieTime, dto.m_evilInvadeStage, dto.m_evilInvadeTime);
        io(dto.m_citySearchPeriod, dto.m_citySearchDeadline);
        io(dto.m_competitionCount, dto.m_competitionCD, dto.m_competitionResetCount);
        io(dto.m_heroCoin, dto.m_gloryCoin, dto.m_heroShopRefreshCount, dto.m_gloryShopRefreshCount,
           dto.m_blackMarketRefreshCount);
    }
};

struct Resources {
    static constexpr auto kId = Reply::Resources;
    int gold = 0;
    int silver = 0;
    int food = 0;
    // Gold, silver, food is also the order in Player, but the mail rows below use silver, food,
    // gold. All three are ints, so a swapped pair compiles and shows only as wrong balances.
    void fields(auto& io) { io(gold, silver, food); }
};

struct Recharged {
    static constexpr auto kId = Reply::Recharged;
    int productId = 0;
    int gold = 0;  // added
    // gold is an increase and not a balance: 60 on top of 200 makes 260, while storing it as the
    // balance would leave 60.
    void fields(auto& io) { io(productId, gold); }
};

struct Vip {
    static constexpr auto kId = Reply::Vip;
    int state = 0;  // -1 unlimited, or the end time
    int level = 0;
    int exp = 0;
    // state stays a full int, since it holds either a time or -1; only the level is narrowed.
    void fields(auto& io) { io(state, wire::u16(level), exp); }
};

struct VersionChecked {
    static constexpr auto kId = Reply::VersionChecked;
    int state = 0;
    std::string text;
    // wire::i16 keeps the sign, so a negative state survives the narrowing.
    void fields(auto& io) { io(wire::i16(state), text); }
};

using Heartbeat = wire::Empty<Reply::Heartbeat>;
using ServerTime = wire::One<Reply::ServerTime, int>;
using ServerTimeChecked = wire::Empty<Reply::ServerTimeChecked>;
using PlayerNameSet = wire::Empty<Reply::PlayerNameSet>;
using RandomName = wire::One<Reply::RandomName, std::string>;  // the name's ending

// Town

struct Buildings {
    static constexpr auto kId = Reply::Buildings;
    BuildingRecords items;
    // BuildingRecords does not settle the row layout by itself: the constant does. CityGarrison
    // fills the same type with wire::kDefenceBuilding.
    void fields(auto& io) { io(wire::list(items, wire::kOwnBuilding)); }
};

// Has the building's uid and code, but not the localId of request::PlaceBuilding. If two buildings
// of one code are waiting, the body alone does not tell which of them was placed.
struct BuildingPlaced {
    static constexpr auto kId = Reply::BuildingPlaced;
    uint64_t uid = 0;
    int code = 0;
    int stateTime = 0;
    void fields(auto& io) { io(uid, code, stateTime); }
};

struct BuildingFinished {
    static constexpr auto kId = Reply::BuildingFinished;
    uint64_t uid = 0;
    int lastActionTime = 0;
    // The two unused entries keep the place of values that no member stores. After 8 bytes of uid
    // come 4 and 2 unused ones, so lastActionTime starts at byte 14, counted from 0; without the
    // entries it would be read from byte 8.
    void fields(auto& io) { io(uid, wire::kUnused32, wire::kUnused16, lastActionTime); }
};

// One layout for several replies. The id is a template argument, so ResourceCollected and
// UpgradeCancelled are distinct types and handlers can be overloaded on them although their
// members are the same.
template <Reply Id>
struct ActionTime {
    static constexpr auto kId = Id;
    uint64_t uid = 0;
    int lastActionTime = 0;
    void fields(auto& io) { io(uid, lastActionTime); }
};

struct ShieldBought {
    static constexpr auto kId = Reply::ShieldBought;
    int kind = 0;
    int endTime = 0;
    void fields(auto& io) { io(wire::u16(kind), endTime); }
};

using ResourceCollected = ActionTime<Reply::ResourceCollected>;
using UpgradeCancelled = ActionTime<Reply::UpgradeCancelled>;
using UpgradeStarted = wire::Empty<Reply::UpgradeStarted>;
using BuildingSold = wire::ByUid<Reply::BuildingSold>;
using ObstacleRemovalStarted = wire::Empty<Reply::ObstacleRemovalStarted>;
using ObstacleRemovalFinished = wire::Empty<Reply::ObstacleRemovalFinished>;
using ObstacleRemovalCancelled = wire::Empty<Reply::ObstacleRemovalCancelled>;
using Tombstones = wire::Many<Reply::Tombstones, Tombstone>;
using TombstonesCollected = wire::One<Reply::TombstonesCollected, uint16_t>;

// Army and research

struct BarrackQueue {
    uint64_t uid = 0;
    int lastActionTime = 0;  // the seconds of training left
    std::vector<CodeCount> slots;

    // slots is a list inside a row, so rows differ in length. The queues can only be read one
    // after another, and a mistake in one row spoils the rows after it.
    void fields(auto& io) { io(uid, lastActionTime, slots); }
};

struct SpellQueue {
    static constexpr auto kId = Reply::SpellQueue;
    uint64_t uid = 0;  // 0 without a spell forge
    int lastActionTime = 0;
    // One entry for each queued spell, without counts, so two spells of the same code take two
    // entries.
    std::vector<int> codes;
    void fields(auto& io) { io(uid, lastActionTime, codes); }
};

struct Spells {
    static constexpr auto kId = Reply::Spells;
    std::vector<CodeCount> items;
    void fields(auto& io) {
        // The row is spelled out to send count as 16 bits. Troops also holds CodeCount, but leaves
        // the row to the record's own form, so changing that form does not change this one.
        io(wire::list(items, [](auto& row, auto& r) { row(r.code, wire::u16(r.count)); }));
    }
};

struct ResearchStarted {
    static constexpr auto kId = Reply::ResearchStarted;
    int code = 0;
    // Only code is kept. The three unused values are 12 more bytes of the body and are listed so
    // that its length stays right, even though no member follows them.
    void fields(auto& io) { io(code, wire::kUnused32, wire::kUnused32, wire::kUnused32); }
};

using Troops = wire::Many<Reply::Troops, CodeCount>;
using BarrackQueues = wire::Many<Reply::BarrackQueues, BarrackQueue>;
using ResearchLevels = wire::Many<Reply::ResearchLevels, _SoldierSpellLevel>;
using ResearchUnlocked = wire::Empty<Reply::ResearchUnlocked>;

// Raids and campaign

struct RevengeLock {
    int attackerId = 0;
    int endTime = 0;

    void fields(auto& io) { io(attackerId, endTime); }
};

using Opponent = wire::One<Reply::Opponent, FightPlayerInfo>;
using VisitedTown = wire::One<Reply::VisitedTown, VisitPlayerInfo>;
using RaidEnded = wire::ByUid<Reply::RaidEnded>;  // the fight
using BattleRecordStored = wire::ByUid<Reply::BattleRecordStored>;
using RaidOnPlayerEnded = wire::Empty<Reply::RaidOnPlayerEnded>;
using Replay = wire::One<Reply::Replay, _FightingPlaybackData>;
using DefenceReports = wire::Many<Reply::DefenceReports, _FightingRecordData>;
using RankDefenceReports = wire::Many<Reply::RankDefenceReports, _FightingRecordData>;
using RevengeLocks = wire::Many<Reply::RevengeLocks, RevengeLock>;
using Stage = wire::One<Reply::Stage, _PVEDtoData>;
using CampaignProgress = wire::Many<Reply::CampaignProgress, _PVEDtoServerDataExceptBuilding>;

// Heroes

struct Heroes {
    static constexpr auto kId = Reply::Heroes;
    HeroRecords items;
    // Hero rows have several layouts: wire::kOwnHero here, wire::kRecruitedHero in Recruited and
    // wire::kGarrisonHero in CityGarrison. The constant must match the reply, as all three fill
    // HeroRecords.
    void fields(auto& io) { io(wire::list(items, wire::kOwnHero)); }
};

struct Recruited {
    static constexpr auto kId = Reply::Recruited;
    std::vector<CodeCount> resources;  // resource type and amount
    HeroRecords heroes;                // also fragments, materials and pills
    void fields(auto& io) { io(resources, wire::list(heroes, wire::kRecruitedHero)); }
};

struct HeroStar {
    static constexpr auto kId = Reply::HeroStar;
    uint64_t heroId = 0;
    int star = 0;
    void fields(auto& io) { io(heroId, star); }
};

// Both talent replies name the hero along with the talent, so a handler can find its target
// without remembering the request, which carries only the hero's uid.
template <Reply Id>
struct Talent {
    static constexpr auto kId = Id;
    uint64_t heroId = 0;
    int talentType = 0;
    int talentLevel = 0;
    void fields(auto& io) { io(heroId, talentType, talentLevel); }
};

struct SoulBox {
    static constexpr auto kId = Reply::SoulBox;
    int heroOfWeek = 0;
    std::vector<int> heroesOfDay;
    void fields(auto& io) { io(heroOfWeek, heroesOfDay); }
};

using TalentRefreshed = Talent<Reply::TalentRefreshed>;
using TalentReplaced = Talent<Reply::TalentReplaced>;
using RecruitOffers = wire::Many<Reply::RecruitOffers, _RecruitHerosData>;
using Items = wire::Many<Reply::Items, _fragmentsList>;

// Territory

struct CityGarrison {
    static constexpr auto kId = Reply::CityGarrison;
    BuildingRecords buildings;
    HeroRecords heroes;
    void fields(auto& io) {
        // The heroes start where the buildings end, so an error in the building rows garbles the
        // heroes too.
        io(wire::list(buildings, wire::kDefenceBuilding), wire::list(heroes, wire::kGarrisonHero));
    }
};

// What was left in a town that another player has taken.
struct CityLost {
    static constexpr auto kId = Reply::CityLost;
    int resourceType = 0;  // or an experience pill's code
    int amount = 0;
    // The type goes as 16 bits, so a pill's code put here has to stay within 65535; amount keeps
    // the full int.
    void fields(auto& io) { io(wire::u16(resourceType), amount); }
};

using CityFound = wire::One<Reply::CityFound, _PenetrateData>;
using Cities = wire::Many<Reply::Cities, _CityData>;
using CityReports = wire::Many<Reply::CityReports, _CityDefendData>;
using NewCityReport = wire::One<Reply::NewCityReport, _CityDefendData>;

// Arena and rankings

struct ArenaOpponents {
    static constexpr auto kId = Reply::ArenaOpponents;
    int ownRank = 0;
    std::vector<_CompetitionPlayersData> opponents;
    void fields(auto& io) { io(ownRank, opponents); }
};

using ArenaStatus = wire::One<Reply::ArenaStatus, int16_t>;  // 0: the challenge may start
using ArenaReports = wire::Many<Reply::ArenaReports, _JJCDefendData>;
using NewArenaReport = wire::One<Reply::NewArenaReport, _JJCDefendData>;

// The four ranking replies fill the same _RankingData but differ in what they carry. This one
// leaves out secondValue, which keeps its default of 0, and like the others it sets neither tab
// nor rowCount; those are left to the receiver.
struct WarRanking {
    static constexpr auto kId = Reply::WarRanking;
    _RankingData ranking;
    void fields(auto& io) {
        io(ranking.ownPlace, ranking.ownValue, ranking.ownExtra,
           wire::list(ranking.rows, [](auto& row, auto& r) { row(r.serverNumber, r.playerId, r.name, r.value); }));
    }
};

struct GloryRanking {
    static constexpr auto kId = Reply::GloryRanking;
    _RankingData ranking;
    // The widest of the ranking forms: the rows of WarRanking with secondValue added at the end.
    void fields(auto& io) {
        io(ranking.ownPlace, ranking.ownValue, ranking.ownExtra, wire::list(ranking.rows, [](auto& row, auto& r) {
               row(r.serverNumber, r.playerId, r.name, r.value, r.secondValue);
           }));
    }
};

struct GainRanking {
    static constexpr auto kId = Reply::GainRanking;
    _RankingData ranking;
    // The rows have no serverNumber here, so it stays 0 and must not be taken for a real server.
    void fields(auto& io) {
        io(ranking.ownPlace, ranking.ownValue, ranking.ownExtra,
           wire::list(ranking.rows, [](auto& row, auto& r) { row(r.playerId, r.name, r.value); }));
    }
};

struct ArenaRanking {
    static constexpr auto kId = Reply::ArenaRanking;
    _RankingData ranking;
    void fields(auto& io) {
        // Unlike the other rankings there is no ownExtra before the rows. Listing it for the sake
        // of symmetry would take the start of the row list for a number.
        io(ranking.ownPlace, ranking.ownValue,
           wire::list(ranking.rows, [](auto& row, auto& r) { row(r.playerId, r.name, r.value, r.secondValue); }));
    }
};

// Rewards, shops and chat

struct Mail {
    static constexpr auto kId = Reply::Mail;
    std::vector<_SystemMessage> items;
    void fields(auto& io) {
        // The row order is not the member order of _SystemMessage: title and content come before
        // the two coin values. extraItemCode and extraItemCount are not sent and stay 0, as they
        // belong to ActivityMail.
        io(wire::list(items, [](auto& row, auto& r) {
            row(r.id, r.deleteTime, wire::i16(r.readFlag), wire::i16(r.status), r.type, r.giftId, r.exp, r.silver,
                r.food, r.gold, r.heroCode, r.heroCount, r.fragmentCode, r.fragmentCount, r.itemCode, r.itemCount,
                r.sweepTickets, r.title, r.content, r.gloryCoin, r.heroCoin);
        }));
    }
};

struct ActivityMail {
    static constexpr auto kId = Reply::ActivityMail;
    std::vector<_SystemMessage> items;
    void fields(auto& io) {
        // Fills the same record as Mail with a shorter row. There is no giftId, hero, fragment,
        // item, ticket or coin value, so these stay 0, and the reward item arrives in
        // extraItemCode and extraItemCount instead.
        io(wire::list(items, [](auto& row, auto& r) {
            row(r.id, r.deleteTime, wire::i16(r.readFlag), wire::i16(r.status), r.type, r.exp, r.silver, r.food, r.gold,
                r.extraItemCode, r.extraItemCount, r.title, r.content);
        }));
    }
};

struct AchievementClaimed {
    static constexpr auto kId = Reply::AchievementClaimed;
    int code = 0;
    int level = 0;
    // Code and level together name the achievement, in the layout that request::ClaimAchievement
    // sends.
    void fields(auto& io) { io(code, level); }
};

struct DayRecharge {
    static constexpr auto kId = Reply::DayRecharge;
    int goldBought = 0;
    int lastGiftId = 0;
    void fields(auto& io) { io(goldBought, lastGiftId); }
};

struct BlackMarket {
    static constexpr auto kId = Reply::BlackMarket;
    int appeared = 0;  // not 0 until the player has been told
    int deadline = 0;
    int state = 0;
    std::vector<_BackMarketItem> items;
    // The items go by _BackMarketItem::fields, whose order is code, currency, cost, count, bought.
    // That differs from the order of its members.
    void fields(auto& io) { io(wire::u16(appeared), deadline, wire::u16(state), items); }
};

struct Chat {
    static constexpr auto kId = Reply::Chat;
    int playerId = 0;
    std::string name;
    std::string text;
    // Has no time, unlike the _PublicChatData rows of ChatHistory, so a receiver that shows times
    // for live messages has to supply its own.
    void fields(auto& io) { io(playerId, name, text); }
};

using Achievements = wire::Many<Reply::Achievements, _Achivement>;
using AchievementsReplaced = wire::Many<Reply::AchievementsReplaced, _Achivement>;
using AchievementChanged = wire::One<Reply::AchievementChanged, _Achivement>;
using Activities = wire::Many<Reply::Activities, _ActivityMessage>;
using ActivitiesRefreshed = wire::Many<Reply::ActivitiesRefreshed, _ActivityMessage>;
using Rewards = wire::Many<Reply::Rewards, _RankingReward>;
using RechargeInfo = wire::One<Reply::RechargeInfo, ::RechargeInfo>;
using SpecialShopPurchases = wire::Many<Reply::SpecialShopPurchases, _ShopHeroBuyState>;
using SpecialShopRefreshed = wire::Empty<Reply::SpecialShopRefreshed>;
using ScrollNotice = wire::One<Reply::ScrollNotice, std::string>;
using ChatHistory = wire::Many<Reply::ChatHistory, _PublicChatData>;

}  // namespace reply
