#pragma once

#include "pub/Engine.h"

class BaseAI;
class Building;
class SelectorArrow;
class SoldierBase;
struct _HeroDtoData;

// Styles of floating labels beside the resource types, which are styles too.
namespace FlyStyle {
constexpr int kHitPoints = 20;  // signed: green when gained, red when lost
constexpr int kSkillName = 21;  // the number is a skill's code
constexpr int kCaption = 25;
}  // namespace FlyStyle

// Helpers shared by the units: what the player sees around them (AIUtilDisplay.cpp), searches of the map and the rules
// of combat (AIUtilCombat.cpp), and hero records and hero stages (AIUtilHeroes.cpp).
class AIUtil {
public:
    static constexpr int kTipBubbleTag = 1003;

    // Labels that rise and remove themselves; the caller adds them.
    static Node* flyNum(int number, int style, int rise, float seconds, const std::string& text);
    static Node* flyNum(const std::string& text, int rise, float seconds);
    static Node* flyNum(int number, int resourceType);
    static void showTalent(SoldierBase* hero, float seconds = 2);
    static void heroBlood(SoldierBase* hero);
    // Brings a node of the map to the screen's centre.
    static void cameraFocusOn(Node* node, Callback onArrival = {}, Payload data = {});
    // Shows a bubble over the building, or changes the text of the one that is there.
    static void onTopTips(Building* building, const std::string& text, const std::string& icon);
    static void onTopTips(Building* building, const std::string& text, const std::string& icon,
                          const std::string& captionImage);
    // The small one-word bubble of a building ("full", "idle"); the caller adds it.
    static Sprite* statusBubble(const std::string& text);
    // A unit's picture, fitted into a box.
    static Sprite* buildingImage(int code, int level, float width, float height, bool grey);
    static SelectorArrow* arrowMake(int columns, int rows);
    static float arrowMakeHelp(int cells);
    static void playRepareActions();
    // Hides or shows the command bar and, in one's own peaceful town, the HUD.
    static void hideUi(bool hide);
    // The map layer's timers. A timer is known by its target and its name.
    static void registerTimer(float seconds, Callback callback, int repeats = kForever, std::string_view name = {});
    static void unregisterTimer(const Object* target, std::string_view name = {});

    // Moves the building to the free cell nearest to the map's axes; false when there is none.
    static bool setFreeGrid(Building* building);
    static Building* getBuildingByColRow(int column, int row);
    static SoldierBase* getHeroByCode(int code, int side);
    static BaseAI* getNearestAI(Vec2 from, int sideToSkip, int codeToSkip, int idToSkip);
    static bool ifIamInJumpingArea(SoldierBase* soldier);
    static void clearAIFindTargetCache(BaseAI* dead);

    static _HeroDtoData* findHeroDto(int code, bool own, bool placedOnly);
    static _HeroDtoData* findHeroDtoByUID(uint64_t uid, bool own);
    static void heroReady4warRefresh();
    static int getJuYiTangCapacity();
    static bool isHelpNPCStage();
    static bool isKillNPCStage();
    static SoldierBase* getPvedefendHero();
    static SoldierBase* getPveAttackHero();
    static void npcDieCheck(int side, int code);
};
