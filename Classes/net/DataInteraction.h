#pragma once

#include <map>

#include "net/wire/WarRecords.h"
#include "pub/Engine.h"

// Builds and queues every request. Engine thread only.
// A callback runs in the frame after its reply was applied to Database, even when the reply carries an error, and only
// if its target is still alive. Its payload is a copy, and is empty unless the sender names one.
class DataInteraction : public Object {
public:
    static DataInteraction* getInstance();

    // Session and player

    void sendHeatbeat();
    // A re-login goes ahead of everything queued.
    void login(const std::string& account, const std::string& loginKey, bool relogin = false);
    // Payload: the last _BuildingDtoData.
    void reGetPlayerData(Callback callback = {});
    void setPlayerName(const std::string& name);
    void setBeginerProcess(int finished, int task, int step, const std::string& note);
    // Payload: VisitPlayerInfo (the previous one after an error).
    void visitThatPlayer(const std::string& name, int playerId, int serverNumber, Callback callback);
    void buyPhysicalPower(int purchases);
    void resetAllPVEData();
    void sendHaveMeal();
    void requestCheckServerTimeMsg(int serverTime);
    void updateEvilInvadeStage(int won);
    void warOfEvilInvadeStart();

    // Town

    void establishOneBuilding(int code, int column, int row, uint64_t localId);
    // Payload: the last _BuildingDtoData.
    void upgrageOneBuilding(uint64_t id, Callback callback = {});
    void moveOneBuilding(uint64_t id, int column, int row);
    void normalFinishBuilding(uint64_t id);
    void fastFinishBuilding(uint64_t id);
    // Payload: int, the building's new lastActionTime; none for an unknown building.
    void collectResource(uint64_t id, int amount, Callback callback = {});
    void cancelUpgradingBuilding(uint64_t id);
    void sellBuilding(uint64_t id);
    // Payload: the last _BuildingDtoData.
    void moveOffObstaclesStart(uint64_t id, Callback callback = {});
    void moveOffObstaclesDone(uint64_t id);
    void cancelDestroyObstacles(uint64_t id);
    void moveOffObstaclesAtOnce(uint64_t id);
    void updateXBowBullet(uint64_t id);
    void updateXBowShotDierctor(uint64_t id, int mode);
    // The sender is the HUD. Give it a target that outlives the shop.
    void buyGood(int shieldKind, Callback callback = {});
    void yuanbaoToResourceTime(int playerId, int fromShop, int resourceType, int amount);

    // Army and research

    void requestUpgradeSoldierSpell(int code);
    void normalFinishSoldierSpellUpgrage(int code);
    void fastFinishSoldierSpellUpgrage(int code, int secondsLeft);
    void requestUnlockSoldierSpell(int code, int level);
    void addSoldiersToTrainQueue(uint64_t barrackId, int code, int count);
    void subSoldiersFromTrainQueue(uint64_t barrackId, int code, int count);
    void requestFastTrainingSoldier(uint64_t barrackId, int secondsLeft);
    void produceOneSpell(uint64_t forgeId, int code);
    void cancelProducingSpell(uint64_t forgeId, int code, int positionFromOne);
    void requestFastProducingSpell(uint64_t forgeId, int secondsLeft);

    // Raids

    // Payload of both: FightPlayerInfo, whose error tells of a failed search.
    void searchPlayerInfo(int searchMode, Callback callback);
    void searchThatPlayerInfo(const std::string& name, Callback callback);
    void pvpStart(int opponentId);
    void realTimeUploadFightingStatistics(const _EndFightingStatisticsData& statistics);
    // Payload: uint64_t, the fight's id.
    void endFightingStatistics(const _EndFightingStatisticsData& statistics, Callback callback);
    void uploadDispatchData(uint64_t fightId, const std::string& record);
    void getResourcesForCraw();
    // Sends and empties newTombstones; with keep they become the town's own.
    void uploadTombstoneData(int playerId, bool keep);
    void clickTombstoneGetData();
    void forceExitWhenInWar();
    void requestWarRecord();
    // Payload: _FightingPlaybackData. A missing replay runs AIFactory::recordViewFail instead.
    void requestWarPlaybackData(uint64_t reportId, Callback callback);
    void fastRevenge(int playerId, int secondsLeft);

    // Campaign

    // Payload: _PVEDtoData.
    void queryCheckpoints(int stageId, Callback callback);
    void checkpointsEndFightingStatistics(const _CheckpointsEndFightingStatisticsData& result);
    void queryGameStageSweep(const _CheckpointsEndFightingStatisticsData& result);
    void resetChallengeCount(int stageId);

    // Heroes

    // The result of both is in newHeroDtoDatas. Payload: the last _BuildingDtoData.
    void requestRecruitHeros(int kind, int price, Callback callback);
    void sendFragComponent(int heroCode, Callback callback);
    void cureHeroAtOnce(uint64_t heroId);
    void putHero(uint64_t campId, uint64_t heroId);
    // Payload: the last _BuildingDtoData.
    void sendHeroUpgradeStar(uint64_t heroId, Callback callback);
    void sendHeroUpgradeSkill(uint64_t heroId, const std::vector<CodeCount>& materials);
    void sendHeroAddExp(uint64_t heroId, const std::vector<_HeroExpPill>& pills);
    void sendBuyMaterial(int code);
    // Payload: a _HeroDtoData that holds only the uid and the offered talent.
    void refreshHeroTalent(uint64_t heroId, Callback callback);
    // Payload: the hero's _HeroDtoData; no call for a hero that is not owned.
    void replaceHeroTalent(uint64_t heroId, Callback callback);

    // Territory

    void requestCityInfo(Callback callback);
    void robCityFightStart(uint64_t cityId);
    void robCityFightFinish(uint64_t cityId, int held, const std::string& ownerName, int resourceType, int amount,
                            int win, int stars, const std::string& troopsUsed, const std::string& note = {});
    // Payload: VisitPlayerInfo (the previous one after an error).
    void requestOneCityInfo(uint64_t cityId, Callback callback);
    void requestCityResRecieve(uint64_t cityId);
    void requestCityPutHero(uint64_t cityId, uint64_t campId, uint64_t heroId);
    void requestCityResHavest();
    void requestCityRecord();
    void requestCityReward(uint64_t reportId);

    // Arena and rankings

    void requestCompetitionPlayers(int skippedCooldown, Callback callback);
    void requestCompetitionFightingStart(int opponentId, const std::string& name, Callback callback);
    void competitionFightEnd(int opponentId, const std::string& name, int win, const std::string& lineUp);
    void requestCanelCompetition(int opponentId);
    void changeCompetitionHeros(const std::string& lineUp);
    void requestCompetitionDefendRecord();
    void requestResetCompetitionChallenge();
    void requestRankingListData(Callback callback);
    void requestRankingWSRYData(Callback callback);
    void requestRankingMRXRData(int playerId, const std::string& name, Callback callback);
    void requestRankingJJFYData(int playerId, const std::string& name, Callback callback);

    // Rewards, shops and chat

    void getAchivementReward(int code, int level);
    void requestNewAchievementAlreadyRead();
    void getRankingListReward(int kind, int value);
    void reSignUp(int kind);
    void exchangePresent(const std::string& coupon, int giftKind);
    void updateMessageStatus(int mailId, int mailType, int read, int claimed);
    void updateActivityStates(int id, int state);
    void dayRechargeGetReward(int giftId);
    void recieveRechargeRward(int goodsCode);
    void requestShopHeroBuy(int shopType, int code);
    void requestShopHeroRefresh(int shopType);
    void requestBackMarketBuy(int shopType, int code);
    void requestBackMarketRefresh();
    void sendPublicMsg(int playerId, const std::string& name, const std::string& text);
    void requestChatRoomInfo();

    // For the reply handlers

    // Removes and returns the callback that waits for a reply; an empty one when there is none.
    Callback takeCallback(int seqId);

    // The towns fetched last.
    FightPlayerInfo m_fightPlayerInfo;
    VisitPlayerInfo m_visitPlayerInfo;

private:
    int getSeqId() { return ++m_lastSeqId; }
    template <class Body>
    void send(const Body& body, Callback callback = {});

    std::map<int, Callback> m_callbacks;
    int m_lastSeqId = 0;
};
