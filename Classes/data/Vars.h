#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "data/rules/Conf.h"
#include "data/rules/Grid.h"
#include "net/wire/MessageHead.h"
#include "pub/Engine.h"
#include "units/CPathFind.h"

class DataPacket;
struct _BuildingDtoData;

// What a cached road was searched with; the iteration limit and the excluded code are left out.
struct RoadKey {
    CPosition from;
    CPosition to;
    int excludedId = -1;
    bool ignoreBlocks = false;
    bool wallsBlock = false;

    auto operator<=>(const RoadKey&) const = default;
};

// The client's own state; what the server knows of the player is in Database. Engine thread only, apart from the
// atomic members.
class Vars {
public:
    // Modes of hasObstacle: what soldiers cannot land on, and what a building cannot stand on.
    static constexpr int kForDeploying = 1;
    static constexpr int kForPlacing = 2;
    static constexpr int kNullCoordinate = 99999;

    static Vars* getInstance();

    // The interface's scale for a window, against the 960 x 640 that screens are laid out for.
    static float screenFactorFor(Size window);
    void makeScreenFactor();
    std::string getMediumChannel() const;
    void sdkLogin(const std::string& account);

    // Rebuild the grids below from the buildings on the troops layer.
    void refreshMapData();
    void genObstacleMapdata();
    void genRoadSeekMapdata4HeroPatrol();
    // Grids for path searches, where '1' blocks. The first is cached until clearMapCache, as it stood when first asked
    // for; in the second only the walls can be walked on.
    const CMapScene& roadSeekGrid(int excludedId = -1, int excludedCode = -1);
    std::string genRoadSeekMapdata(int excludedId = -1, int excludedCode = -1);
    std::string genRsWall(int excludedId);
    static std::string mapData4RoadSeekArray2string(const Grid::Cells& cells);
    // Cells outside the grid are blocked in every mode.
    bool hasObstacle(int column, int row, int mode = kForPlacing) const;
    static bool isNullPoint(Vec2 point);
    void mapDataDebug2Output() const;
    // Drops every cached path and target. Unless units are kept, soldiers at a wall also look for a new target.
    void clearMapCache(bool keepUnits = false);

    bool isBuildingLocked() const { return m_buildingLocked; }
    // The lock stays on while a new building is being placed.
    void setBuildingLock(bool on);
    // A lock against repeated taps, which ends by itself after 8 s.
    void lockClick();
    void unlockClick();
    bool isLockClick() const;

    // The selection of a whole row of walls.
    bool hasThisInUnions(int unitId) const;
    void clearUnions();
    void clearUnionsSelected(bool restore);

    // Gives the oldest building that waits for its server id the record, and completes Database's copy of it.
    // Engine thread.
    void setBuildingId(const _BuildingDtoData& record);
    // An id for something that the server does not know yet.
    uint64_t allocId();
    void setShareDpNull() { m_shareDp.reset(); }
    // Purges the engine's caches, at most every 10 s.
    void freeMemory();

    // Configuration. tr() is the short way to the language file.
    Conf* m_langConf = nullptr;
    Conf* m_sysConf = nullptr;
    Size m_winSize;
    float m_screenFactor = 1;
    int m_sysMemory = 256;  // megabytes
    bool m_autoGetSoldier = false;
    std::map<std::string, std::string> m_changedGamedataFiles;  // downloaded table -> its change time

    // Session.
    std::atomic<bool> m_inGame = false;
    std::atomic<bool> m_autoReconnect = false;
    std::atomic<bool> m_sigPipeReceived = false;
    std::atomic<bool> m_sdkScreenShown = false;
    bool m_chatInfoPending = true;
    bool m_versionChecked = false;
    bool m_loginServerReady = false;
    bool m_showRecvInfo = false;
    bool m_showSendInfo = false;
    std::string m_loginServerHost;
    int m_loginServerPort = 0;
    int m_payMode = 1;
    std::string m_currentAccount;
    std::string m_loginName;
    std::string m_newestVersion;
    int m_idleCountdown = 0;     // seconds
    int m_sessionStartTime = 0;  // server seconds
    MessageHead m_head;          // of the last reply that carried an error
    std::string m_banEndText;
    std::string m_banReason;

    // Beginner guide.
    std::atomic<bool> m_flagBeginner = false;
    int m_currentTask = 0;
    int m_currentStep = 0;
    std::string m_guideData;  // the server's note on the guide, sent back with each progress report
    Ref<Node> m_guider;
    std::string m_clickLog;

    // What a panel leaves for the callback of the dialog that it opens.
    Ref<Object> m_callbackOwner;
    std::shared_ptr<DataPacket> m_shareDp;

    // Town.
    int m_townHallLevel = 1;
    int m_totalSilverStorage = 0;
    int m_totalFoodStorage = 0;
    std::map<int, int> m_troopCounts;        // soldier, hero or spell code -> how many can be deployed
    std::vector<int> m_pendingBuildingTags;  // new buildings that wait for their server id, oldest first
    uint16_t m_allocIdPrefix = 0;

    // Selection; times in milliseconds.
    int m_selectedBuildingId = -1;
    int m_movingBuildingId = 0;
    int m_lastSelectTime = 0;
    int m_lastTouchTime = 0;
    int m_lastTouchSelectedTag = 0;
    std::vector<int> m_unions;             // unit ids of the selected row of walls
    std::map<int, Vec2> m_unionPositions;  // where they stood when they were selected

    // Grids and paths.
    Grid::Cells m_mapData{};            // a building's code on its anchor cell
    Grid::Cells m_obstacleMapData{};    // a building's code on every cell of its footprint
    Grid::Cells m_heroPatrolMapData{};  // 1 where patrols do not go
    Grid::Cells m_wallMapData{};        // 0 on walls, 1 elsewhere
    // By a hero's unit id: its patrol ring, with the index of the next cell as the result.
    std::map<int, RSPackage> m_heroPatrolPaths;
    std::map<RoadKey, std::shared_ptr<const RSPackage>> m_roadSeekCache;
    std::mutex m_roadSeekLock;  // guards m_roadSeekCache
    int m_targetCacheClearTime = 0;

private:
    Vars();

    std::map<std::pair<int, int>, CMapScene> m_roadSeekGridCache;  // by excluded id and code
    int m_lastPurgeTime = 0;
    int m_clickLockTime = 0;
    bool m_buildingLocked = false;
    uint16_t m_allocIdCounter = 0;
    uint32_t m_allocIdSecond = 0;
};
