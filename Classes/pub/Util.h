#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "data/rules/Grid.h"
#include "pub/Engine.h"

class BaseAI;
class Building;
struct heroModelData;
struct _PVEDtoServerDataExceptBuilding;

// Small helpers that many screens and units share. Engine thread, except for the clock.
namespace Util {

// Clock (UtilMap.cpp).

// The second that millisecondNow counts from.
int subIt();
// The clock of all timers, locks and intervals.
int millisecondNow();
// Right even across the wrap of that clock.
int millisecondsSince(int earlier);
// True when the last accepted click lies less than that far back; otherwise this click is the accepted one.
bool isFastDoubleClick(float seconds);

// Map geometry (UtilMap.cpp). As a Vec2, a cell has its column in x and its row in y.

// Where a footprint of that many cells a side stands when it is anchored on the cell.
Vec2 colRow2Point(int column, int row, int size);
Vec2 point2ColRow(Vec2 point);
CPosition cellAt(Vec2 point);
// Whether a point, measured from the lower left corner of a footprint's bounding box, hits the footprint.
bool diamondContainsPoint(Vec2 point, int size);
float twoAiDistance(Vec2 from, Vec2 to);
// 99999 when either unit is gone.
float twoAiDistance(BaseAI* from, BaseAI* to);
// The offset of the n-th soldier of a group that lands on one spot.
Vec2 soldiersXYAdjust(int n);
// The slope of a line in radians, 0 to pi / 2; NaN for two equal points, which stops a soldier's walk.
float angle2direction(float x1, float y1, float x2, float y2);
// Facings in degrees, clockwise: radian2 from straight up, radian from straight down mirrored.
float radian(float x1, float y1, float x2, float y2);
float radian2(float x1, float y1, float x2, float y2);
// Zooms the map, unless it would no longer fill the window.
void setScale(Node* node, float scale);

// Path search (UtilMap.cpp).

struct RoadOptions {
    int excludedId = -1;  // a building that does not block, usually the goal
    bool ignoreBlocks = false;
    int iterationLimit = 8;
    int excludedCode = -1;
    bool wallsBlock = false;
    bool useCache = true;
};
// Never null. The path begins after the start, or on it when blocks are ignored. Results are cached by everything but
// the iteration limit and the excluded code.
std::shared_ptr<const RSPackage> roadSeek(CPosition from, CPosition to, const RoadOptions& options = {});
// A path along walls.
RSPackage roadSeek4Wall(CPosition from, CPosition to, int excludedWallId);

// Workers, construction and storage (UtilTown.cpp).

int getMaxWorkers();
int freeWorkers();
// The building whose work ends first, or null.
Building* getShortestTimeBuilding();
// Completes a building's or an obstacle's work and tells the server; the caller pays.
void finishedAtOnce(Building* building);
// Copy what changed on the map into Database's records.
void sycnBuildingDto2DataBaseDto(Building* building);
void sycnBarrackSpellLabBuildingDto2DataBaseDto();
// Lets the producers of a resource be collected again after its storage was full.
void fullHideOpen(int resourceType);
int getTotalStroageAmount(int storageCode, int resourceType);
// What the Treasury or the Granary keeps of silver or food that arrives now.
int keptInStorage(int resourceType, int amount);
void refreshMyTotalStroageAmount(int storageCode);

// Selection (UtilTown.cpp).

void clearAllBuildingSelected(int keepId);
// The building that shows its overlay. Unless forced, null while no selection is recorded.
Building* getBuildingSelected(bool force = false);

// The player (UtilPlayer.cpp).

int getLevelBySoldierSpellCode(int code);
void setSoldierSpellLevel(int code, int level);
int getMaxLevelBySoldierSpellCode(int code);
int getMaxExpByLevel(int level);
int getVIPLevel();
// Brings the stamina up to date, and offers to buy more.
void setPlayerSPP();
void buyPlayerSPP();
// What VIP and a running activity multiply by: production of type 2 (food) or 3 (silver), and loot of type 4.
float getVipResOutputSpeedXbyType(int type);
float getVipGrabResLimitAddXbyType(int type);
// Counts a fragment drop of a stage for today, and tells whether an elite stage owes one.
void setStagesDrop(int stageId);
bool isGetFrag(const _PVEDtoServerDataExceptBuilding& progress);
// True when nothing is left to deploy.
bool isNoSolider();
// Leads the player to the barracks.
void needSoliderBuild(bool toast);
bool isSoliderStyle(int code);
// Adds a hero's destiny and talent bonuses to its table row.
void setHeroModelData(heroModelData& row, int talentType, int talentLevel);

// Nodes, pictures and names (UtilNodes.cpp).

// Whether an object still lives. A plain pointer is only good for its frame, so pass the Weak that watches it.
// With checkCode, a bare BaseAI must also carry a known type code.
bool isObjectOK(const Object* object, bool checkCode = false);

// For a node anchored at its centre.
void setParentCenter(Node* node, Node* parent);
// The pulse and sound of a click, then the callback. The node ends at the interface's scale, or at 1 when unscaled.
void commUIEffectAction(Node* node, Callback callback = {}, bool unscaled = false);
// These three reach every descendant but not the node itself.
void setOpacityAll(Node* node, int opacity);
void setColorAll(Node* node, Color color);
void runActionAll(Node* node, const Action& action);
void setColors4all(Sprite* sprite, Color color);
void setMaskFastDoubleClick(Button* button, bool mask);

struct ImageCut {
    Vec2 offset;
    Rect rect;
};
// What "x,y,w,h" cuts from a square image, and the offset of that piece from the image's centre.
ImageCut cutImagePointParamGen(int size, std::string_view spec);
// A picture's frame, offset as "sys.conf" says under its name; null when there is no such picture.
FramePtr makeSpFrame(const std::string& name, bool fromCache = true, int size = 512);

std::string resCode2words(int resourceType);
std::string aiCode2Name(int code);

// Debugging aids (UtilTown.cpp).

void test();
void debugMarkPoint(Vec2 cell, bool clear);
void debugMarkPoint(CPosition cell, bool clear);
void debugMarkPosition(Vec2 position, bool clear);

}  // namespace Util
