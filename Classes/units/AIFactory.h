#pragma once

#include <map>
#include <vector>

#include "data/rules/WarType.h"
#include "pub/Engine.h"

class Building;
class SoldierBase;

// A place where attackers may cross walls for a while.
struct SkillTenYunJiaWuBean {
    Vec2 centre;
    int endTime;  // milliseconds
    int radius;
};

// Makes every unit from its type code and loads the units' atlases (AIFactory.cpp), and takes the map from one kind of
// war to another (AIFactorySwitch.cpp).
class AIFactory : public Node {
public:
    static AIFactory* getInstance();

    // Null for a code that has no class.
    SoldierBase* createSoldier(int code, int level, int side);
    Building* createBuilding(int code, int level = 1);
    int getAiId() { return m_nextAiId++; }
    void setAiId(int id) { m_nextAiId = id; }
    static int getAiLevelImage(int level, int code);
    // The towers whose turning part has frames and an atlas for each picture level.
    static bool hasTurret(int code);

    // Atlases whose names start with a number belong to units, and are unloaded at every switch.
    void checkPlistInit(const std::string& atlas);
    void checkPlistInit(int code, int level);
    void clearPlistFile();
    // As checkPlistInit, for an atlas that every screen shares: its pictures are kept for the whole game.
    void checkCommonPlistInit(const std::string& atlas);
    void clearMyHeroPlistFile();
    // Prepares what a battle may show at any moment, and keeps it until the next switch; run once its map is built.
    void holdBattlePictures();

    WarType getWarType() const { return m_warType; }
    void setWarType(WarType type) { m_warType = type; }
    // Starts a switch, unless clicks are locked by one already running. The argument is a player's name, a stage,
    // a record id, an index into the territory lists or an arena opponent, as the war type needs.
    void swift2war(WarType type, const std::string& argument);
    void swift2war(WarType type, const std::string& name, int playerId, int serverId);
    void swift2war(WarType type, uint64_t id);
    void swift2record(uint64_t recordId);
    void swiftHome();
    // Empties the map and lays the interface out for the war type; at home it also rebuilds the town.
    void swift(WarType type);
    void clearAll();

    // Reply callbacks: the payload is the record that the map is built from.
    void pvp(const Payload& record);
    void pve(const Payload& record);
    void recordView(const Payload& record);
    void recordViewFail();
    void vve(const Payload& record);
    void garrison(const Payload& record);
    void pv(const Payload& record, WarType type);

    // Ends a switch, a second after the map was built.
    void ifOk();
    void showLoadingMotion();
    void addBarrackLoadingLayer();
    void addPromptOnHeroInPVE();
    void levelDesign(int code);

    bool m_isRevenge = false;
    std::string m_warArgument;
    bool m_searchAgain = false;  // the search comes from the next-opponent button
    std::vector<SkillTenYunJiaWuBean> m_wallJumpZones;

private:
    bool beginSwitch(WarType type, const std::string& argument);
    void requestMap();
    void enemy();
    void heroPk();
    void awaitIfOk();
    void errorCallBack();
    void pvAfterRefreshBuildings();
    void doSwiftHome();
    void afterSwiftHomeRefreshBuildings();
    void layOutForWatching();
    void layOutForAttacking();
    void layOutForVisiting();
    void rebuildHome();
    void startFightBox();
    void reportEmptyMap();

    WarType m_warType = WarType::Home;
    // The atlases of the present map's units, whose pictures are kept until the next switch.
    std::map<std::string, Pictures::Held> m_unitAtlases;
    std::vector<Pictures::Held> m_commonPictures;
    // What a battle may show at any moment, from the end of its map's building to the next switch.
    std::vector<Pictures::Held> m_battlePictures;
    int m_nextAiId = 1;
};
