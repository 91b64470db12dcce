#pragma once

#include "pub/Engine.h"

class BaseAI;
class Building;
class NoManTower;
class SelectorArrow;
class SoldierBase;
struct _HeroDtoData;

// Styles of floating labels beside the resource types, which are styles too.
namespace FlyStyle {
constexpr int kHitPoints = 20;  // signed: green when gained, red when lost
constexpr int kSkillName = 21;  // the number is a skill's code
constexpr int kCaption = 25;
}  // namespace FlyStyle

// Damage to everything of one side around a point.
struct Blast {
    int sideToSpare = 0;
    int radius = 0;
    int damage = 0;
    Vec2 centre;
    bool knocksBack = false;  // small soldiers only
    bool groundOnly = false;
    int idToSpare = -1;
};

// Helpers shared by the units: what the player sees around them (AIUtilDisplay.cpp), searches of the map and the rules
// of combat (AIUtilCombat.cpp), blasts and spells (AIUtilAreas.cpp), and hero records and hero stages
// (AIUtilHeroes.cpp).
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
    // A unit's picture, fitted into a box; the sprite has the box's size.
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
    // With code -1, any living hero of the side.
    static SoldierBase* getHeroByCode(int code, int side);

    // Whether the one can reach the other, in the air or on the ground; canAttack also asks that they be enemies.
    static bool canBeat(const BaseAI* attacker, const BaseAI* target);
    static bool canAttack(const BaseAI* attacker, const BaseAI* target);
    // Ranges are ellipses, flattened like the map; a radius of 0 holds nothing.
    static bool isInRange(Vec2 centre, int radius, Vec2 point);
    static bool isInRange(const BaseAI* unit, int radius, const BaseAI* other);
    // A code or an id of -1 skips nothing.
    static BaseAI* getNearestAI(Vec2 from, int sideToSkip, int codeToSkip, int idToSkip);
    static BaseAI* getNearestAI(SoldierBase* soldier, int codeToSkip);
    static BaseAI* getNearestCloseWall(Vec2 from, int sideToSkip);
    // What a tower or trap would go for, by straight distance.
    static BaseAI* getNearestIntruder(const BaseAI* defence, int leastDistance, int mostDistance);
    static void clearAIFindTargetCache(BaseAI* dead);

    // A blast hits buildings by their edge. A tower's or soldier's own answers whether it killed their target.
    static void explodeHurt(const Blast& blast);
    static bool explodeHurt(NoManTower* tower, Vec2 point);
    static bool explodeHurt(SoldierBase* soldier, Vec2 point);
    static void explodeTreat(SoldierBase* healer, Vec2 point);
    // One hit of each spell, at the player's own level of it: rocks, healing, strength and wall-jumping.
    static void spell4JSTJ(Vec2 point);
    static void spell4Cure(Vec2 point);
    static void spell4SBTJ(Vec2 point);
    static void spell4TYJW(Vec2 point);
    // An attacker who stands in a wall-jump zone may then cross walls, and plans anew.
    static bool ifIamInJumpingArea(SoldierBase* soldier);

    // The heroes that the war's record holds; null at home and where it has none.
    static std::vector<_HeroDtoData>* opposingHeroes();
    // What a hero's attack interval is multiplied by: 2 for an animation with two blows.
    static int getAttackTime(int code);
    // Marks the hero whom a campaign stage asks the player to kill or to protect.
    static void npcLogo(SoldierBase* hero);
    static _HeroDtoData* findHeroDto(int code, bool own, bool placedOnly);
    static _HeroDtoData* findHeroDtoByUID(uint64_t uid, bool own);
    // In a hero camp, healed and not away in a garrison.
    static bool isHeroReady(const _HeroDtoData& hero);
    static void heroReady4warRefresh();
    static int getJuYiTangCapacity();
    static bool isHelpNPCStage();
    static bool isKillNPCStage();
    static SoldierBase* getPvedefendHero();
    static SoldierBase* getPveAttackHero();
    static void npcDieCheck(int side, int code);
};
