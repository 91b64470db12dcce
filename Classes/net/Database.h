#pragma once

#include <atomic>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "net/wire/PlayerDto.h"
#include "net/wire/SocialRecords.h"
#include "net/wire/WarRecords.h"

// One game server of the server list.
struct _ServerInfoItem {
    int id = 0;
    int status = 0;
    std::string name;
    std::string host;
    int port = 0;
};

// The client's copy of what the server has told it about the player. Replies are applied on the engine thread, between
// frames, so nothing here needs a lock; but any reply may replace a list, so keep ids across frames, never pointers.
class Database {
public:
    static Database* getInstance();

    // Null when there is none.
    _BuildingDtoData* findBuilding(uint64_t uid);
    _HeroDtoData* findHero(uint64_t uid);
    // For a building that has left the town: maps built from this copy must not show it again.
    void forgetBuilding(uint64_t uid);
    // 0 for an item that the player never had.
    int itemCount(int code) const;
    // The count may be negative. Experience pills stop at Const::kMaxExpPills, and the others at the ends of int.
    void addItem(int code, int count);

    PlayerDto m_dto;
    std::atomic<int32_t>& m_serverTimeOffset;  // server time minus device time, in seconds; StringUtil's own
    int m_serverSystemTime = 0;
    int m_vipEndTime = 0;
    bool m_playerDataReady = false;  // set by the last reply of a reload
    bool m_nameChanged = false;      // a name reply has arrived
    bool m_newDayAsked = false;      // the day's counts were asked for and have not come yet

    // Town and army
    BuildingRecords buildingDtoDatas;
    std::vector<CodeCount> unlockConditions;
    std::vector<Tombstone> tombstones;
    std::vector<Tombstone> newTombstones;  // waiting for upload
    std::vector<_SoldierSpellLevel> soldierSpellLevels;
    std::vector<std::map<int, int>> hasSpells;  // one {code: count} for each kind

    // Heroes and items
    HeroRecords heroDtoDatas;
    HeroRecords newHeroDtoDatas;                       // the result of the last recruiting
    std::vector<_RecruitHerosData> recruitHerosDatas;  // kind k at index k - 1
    std::vector<int> soulBoxHeros;                     // the hero of the week, then those of the day
    std::map<int, _fragmentsList> fragmentsLists;

    // Raids
    std::vector<_FightingRecordData> attackRecords;
    std::vector<_FightingRecordData> defendRecords;
    std::vector<_FightingRecordData> unseenDefendRecords;
    std::vector<_FightingRecordData> rankDefendRecords;
    std::map<int, int> revengeDatas;  // attacker id: the time until which revenge is locked
    uint64_t m_lastFightId = 0;
    _FightingPlaybackData fightingPlaybackData;

    // Campaign
    _PVEDtoData m_pveDtoData;
    std::map<int, _PVEDtoServerDataExceptBuilding> pveServerDatas;
    std::vector<int> pveStageIds;     // in play order
    std::string m_missionName;        // of the analytics mission in progress
    bool m_battleResultFlag = false;  // the stage just played was won

    // Arena, territory and rankings
    std::vector<_CompetitionPlayersData> competitionPlayers;
    HeroRecords competitionHeros;
    std::vector<_JJCDefendData> jjcDefendDatas;
    std::vector<_PenetrateData> penetrateDatas;  // at most one
    std::vector<_CityData> cityDatas;
    std::vector<_CityDefendData> cityDefendDatas;
    _RankingData rankingListData;
    _RankingData rankingWSRYData;
    _RankingData rankingMRXRData;
    _RankingData rankingJJFYData;

    // Rewards, mail and chat
    std::vector<_Achivement> achivements;
    std::vector<_RankingReward> rankRewards;
    std::vector<_RankingReward> signRewards;
    std::vector<_RankingReward> weekRewards;
    // The week that the signs and the week's bonus belong to: its Monday's midnight.
    int signWeek = 0;
    std::vector<_ActivityMessage> activityMessages;
    std::vector<_SystemMessage> systemMessages;
    _SystemMessage noticeMessage;
    int m_unreadMessageCount = 0;
    std::vector<_PublicChatData> publicChatDatas;
    std::deque<std::string> m_scrollMessages;

    // Shops
    RechargeInfo rechargeInfo;
    int m_buyGoodsCode = 0;  // the shield bought last, and how long it lasts
    int m_buyGoodsSeconds = 0;
    std::map<int, std::string> shopCategoryByCode;  // filled by the HUD
    std::vector<_ShopHeroBuyState> shopHeroBuyStates;
    int m_blackMarketCount = 0;  // not 0 while a black market waits to be announced
    int m_blackMarketState = 0;
    int m_blackMarketDeadline = 0;
    std::vector<_BackMarketItem> backMarketItems;

    // Servers
    int m_serverId = 0;
    std::string m_serverName;
    std::vector<_ServerInfoItem> m_serverList;
    int m_versionState = 0;
    std::string m_versionText;

private:
    Database();
};

// The logged-in player's record.
inline PlayerDto& playerDto() {
    return Database::getInstance()->m_dto;
}
