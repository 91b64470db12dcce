#pragma once

#include <map>
#include <unordered_map>

#include "data/rules/Grid.h"
#include "data/rules/WarType.h"
#include "pub/Engine.h"

class BaseAI;
class Building;
class SoldierBase;
struct _BuildingDtoData;
struct _EndFightingStatisticsData;
struct _HeroDtoData;
struct _PenetrateData;
struct _PVEDtoData;
struct _PveNpcDtoData;
struct heroWarResult;

// One unit of an invasion, waiting for its turn.
struct waveSos {
    int wave = 0;
    int code = 0;
    int dueTime = 0;  // milliseconds after the battle began
    Vec2 position;
    int level = 0;
    int star = 0;
    int skillLevel = 0;
    int talentType = 0;
    int talentLevel = 0;
};

// The layer that holds every unit of the map, each tagged with its unit id, and runs every kind of war.
// TroopsLayer.cpp is the registry, TroopsLayerArmy.cpp the army and heroes, TroopsLayerTally.cpp the counts of a
// battle, and TroopsLayerBuild.cpp and TroopsLayerPopulate.cpp fill the map for a war type.
// Lists come in the order the units were added, and are copies: walk them freely while units come and go.
class TroopsLayer : public Sprite {
public:
    using Counts = std::map<int, int>;  // by type code

    static constexpr int kAnyCode = -1;
    // Keeps the map's units apart from the ids that a battle record gives its soldiers.
    static constexpr int kReplayIdOffset = 5'000'000;

    TroopsLayer();
    ~TroopsLayer() override;
    bool init();

    // Adding and removing. A unit added with plain addChild(unit, z, id) is registered all the same.
    void reinit() { m_buildingZ = 0; }
    void addBuilding(Building* building);
    void addSoldier(SoldierBase* soldier);
    void removeAi(BaseAI* unit, bool withFloor);
    void removeAllAi();
    void putToTop(Node* node);
    void changeUnitId(BaseAI* unit, int unitId);

    // Null when there is no such unit, or it is of the other kind.
    BaseAI* getUnit(int unitId) const;
    Building* getBuilding(int unitId) const;
    SoldierBase* getSoldier(int unitId) const;
    // Everything on the layer, the dead too, without a copy: no unit may be added or removed during the walk.
    const std::vector<Building*>& allBuildings() const { return m_buildings; }
    const std::vector<SoldierBase*>& allSoldiers() const { return m_soldiers; }

    // These leave out the dead.
    static bool isLive(const BaseAI* unit);
    std::vector<Building*> getChildrenBuilding() const;
    std::vector<SoldierBase*> getChildrenSoldier() const;
    std::vector<Building*> getBuildingsByCode(int code) const;
    Building* getFirstBuilding(int code) const;
    // Those known to the server, which a training window's arrows lead to.
    std::vector<Building*> getBarracksAndSpells() const;
    Building* getBuildingByColRow(int column, int row) const;
    // The buildings that count towards the destruction.
    int getChildrenBuildingCntExcept() const;

    Building* getBuildingByUid(uint64_t uid, bool liveOnly = true) const;
    BaseAI* getAnAiByCode(int code, int side) const;

    // The depth sort; unless it is fast, walls also choose their pictures anew.
    void refresh(bool fast);
    void refreshAll() { refresh(false); }
    void refreshWallCloseStatus();

    // The army at home.
    void initTrainningBuildingData();
    void vipReturnRefresh();
    int getNowSoldierSpaceByCode(int code) const;
    int getNowSoldierSpace() const { return getNowSoldierSpaceByCode(kAnyCode); }
    int getMaxSoldierSpace() const;
    Counts add1Codes(int code);
    // A soldier leaves the barracks for the emptiest camp.
    Counts add1Soldier(int code, int barrackId);
    int getNextCampId() const;
    void batchInitSoldier(const Counts& counts);

    // A hero id other than 0 names one of the player's own heroes, who takes the bonus of their camp.
    void addHero(SoldierBase* hero, Vec2 position, uint64_t heroId);
    void heroPut(const std::vector<_HeroDtoData>& heroes);

    // Fills the empty layer, one building a frame, and then runs the callback with the layer as its node.
    // The record is what the war's reply carried, by value; the own town and an invasion have none.
    void refreshBuildings(Payload record, WarType warType, Callback afterBuild = {});
    // The layer's own copy of that record; null when it is of another type.
    template <class Record>
    Record* warRecord() {
        return std::any_cast<Record>(&m_warRecord);
    }

    // The counts and facts of a battle.
    bool remove1SoldierInWar(int code);
    int sent1solidier(int code) { return ++m_sentCounts[code]; }
    int dead1Soldier(int code) { return ++m_usedCounts[code]; }
    std::string deadSoldiers() const;
    std::string getHeroData(bool attackers) const;
    int getStar() const;
    int getAddExp() const;
    bool isSpecialStage();
    bool ecHasMoreEnemy() const;
    // Soldiers may not land on or beside a building.
    bool isRestrictionGrid(int column, int row) const;
    bool isRestrictionPoint(float x, float y) const;
    // The cell where an invasion wave enters.
    static Vec2 mapWay(int direction);
    void sendSoEffect(Vec2 position);
    // An attacker arrives with a flash; null for an unknown code. A hero without a record fights with the player's own.
    // With a unit id other than 0 it takes that one.
    SoldierBase* landAttacker(int code, int level, Vec2 position, const _HeroDtoData* hero, int unitId = 0);

    // The course of a battle: TroopsLayerWar.cpp has the clock, TroopsLayerDeploy.cpp the touches,
    // TroopsLayerResult.cpp the end and a raid's result, and TroopsLayerModes.cpp the other kinds of war.
    void warStart();
    void warStop();
    void countDown();
    void beginBattle();
    void doSendSkill(int code, Vec2 position, int level);
    // In a raid whose battle has begun, the tally so far.
    void realTimeUploadBattleData();
    // Ends the battle, once. An invasion ignores the ends that count for an attacker, which pass true.
    void battleRestult(bool byAttackerRule);
    void showBattleRestult();
    void safeSwift(WarType warType);
    // Makes a battle one to watch rather than to play.
    void stopDeployTouches();
    // The server settles a raid when the connection is lost. One that was still scouting is then over; a raid whose
    // battle has begun goes on.
    void connectionLost();
    void connectionRestored();

    void update(float dt) override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch&) override { endPress(); }

    WarType m_warType = WarType::Home;
    Payload m_warRecord;
    bool m_inWar = false;
    bool m_battleBegun = false;  // scouting has ended
    bool m_battleOver = false;
    bool m_deployStarted = false;
    bool m_deployBlocked = false;  // another opponent is being searched for
    bool m_rankUp = false;         // the promotion box opens once the town is back
    int m_scoutDeadline = 0;       // milliseconds; 0 once passed
    int m_battleDeadline = 0;
    // A raid still scouting when the connection was lost waits for it, and then goes home, where the player is told.
    enum class BrokenOffRaid { None, AwaitingConnection, GoingHome };
    BrokenOffRaid m_brokenOffRaid = BrokenOffRaid::None;

    int m_buildingTotal = 0;
    int m_destruction = 0;  // per cent
    bool m_starTownHall = false;
    bool m_starHalf = false;
    bool m_starAll = false;
    bool m_protectHalfShown = false;
    bool m_protectFullShown = false;
    int m_battleExp = 0;

    int m_robbedFood = 0;
    int m_robbedSilver = 0;
    int m_robbedStoreFood = 0;  // the part taken from storages and the town hall
    int m_robbedStoreSilver = 0;
    std::string m_ammoList;                  // "id,ammunition;"
    std::string m_robbedList;                // "id,resource,amount;"
    std::map<uint64_t, int> m_robbedListed;  // what m_robbedList last said of each standing producer
    std::string m_reportedLosses;            // the troops sent and lost, as the last live statistics told them

    Counts m_sentCounts;
    Counts m_usedCounts;                      // soldiers lost and spells cast
    std::map<uint64_t, bool> m_attackHeroes;  // whether each hero deployed still lives
    std::map<uint64_t, bool> m_defendHeroes;
    std::vector<waveSos> m_waves;
    int m_focusedWave = 0;

    int m_tipTag = 72;  // the deploy hint on the battle overlay
    Vec2 m_touchPoint;
    bool m_touchDown = false;
    int m_pressCode = 0;
    int m_lastSendMs = 0;
    float m_sendDebounce = 0;
    float m_sendInterval = 0;  // seconds

protected:
    void onChildAdded(Node* child) override;
    void onChildRemoved(Node* child) override;

private:
    void deep() { refresh(true); }
    void batchInitSoldierOnce();
    void addIdleSoldier(int code, Vec2 position, int campId);
    void stationOwnHero(SoldierBase* hero, uint64_t heroId);

    bool showsOwnTown() const;
    std::vector<_BuildingDtoData> buildingListOfWar();
    void refreshOneNoObstaclesBuildings();
    void offsetIdInReplay(BaseAI* unit) const;
    Building* raiseBuilding(_BuildingDtoData record);
    void prepareSpecialBuilding(Building* building);
    void resumeWork(Building* building);
    void refreshBuildingsLeftWork();
    void tidyOwnTown();
    std::vector<CPosition> findFreeSpots();
    void placeUnplacedBuildings(std::vector<CPosition>& spots);
    void separateOverlappingBuildings(std::vector<CPosition>& spots);

    void populate();
    void populateHome();
    void populateStage(_PVEDtoData& stage);
    void addStageNpc(const _PveNpcDtoData& npc, int skillLevel);
    void populateTerritory(const _PenetrateData& town);
    void populateArena(int opponentId);
    void lineUp(const std::vector<_HeroDtoData>& heroes, int side);
    void keepDuelInView(float seconds);

    void resetTally();
    void addDeployHint();
    void endScouting();
    void startFighting();
    void runBattleClock();
    bool attackCanGoOn() const;

    void checkLongPress();
    void endPress();
    void doSendSoldier();
    void deploy(int code);
    bool sendSkill();
    void hereCantSendSolder();

    void waitLogicThinkStopThink();
    void goHomeWhenIdle();
    std::string troopsUsed(bool withHeroRanks) const;
    // What the server must hear of before the battle can end without the game: troops sent, soldiers lost, heroes.
    std::string lossesToReport() const;
    _EndFightingStatisticsData raidStatistics();
    void raidResult();
    void uploadWarDetail(uint64_t fightId);
    std::vector<heroWarResult> makeHeroWarResult();

    void queueWaves();
    void spawnDueWaves();
    void emenyComingResult(bool win);
    void passStage(const _PVEDtoData& stage, bool win);
    void arenaResult();
    void territoryResult(const _PenetrateData& town, bool win);

    std::vector<Building*> m_buildings;
    std::vector<SoldierBase*> m_soldiers;
    std::unordered_map<int, BaseAI*> m_unitsById;
    int m_buildingZ = 0;

    std::vector<_BuildingDtoData> m_buildingRecords;
    size_t m_buildIndex = 0;
    Weak<Node> m_shieldWhileBuilding;
    Callback m_afterBuild;
    bool m_soundWasOn = false;
    Counts m_campFill;                        // soldiers still to be shown in the camps
    std::map<int, size_t> m_campTileCursors;  // by the camp's unit id
};
