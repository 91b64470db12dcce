#pragma once

#include <string>
#include <string_view>

#include "net/wire/WarRecords.h"
#include "pub/Engine.h"

class Fenghuotai;
class PenetratePanel;
class SimpleButton;
class StrokeLabel;

// The player's standing among the territory towns, and the widgets that their screens share. Times are server seconds.
class PenetrateUtil {
public:
    // What lies in a searched town now, and the part that a won attack takes.
    static int cityCollectNum(const _PenetrateData* town);
    static int cityCanRobNum(const _PenetrateData* town);
    static int cityReadyDeadline(const _PenetrateData* town) { return town->readyDeadline; }
    // When a search is free again, and the wait until then as "hh:mm:ss" (empty once it has passed).
    static int cityChargeDeadline();
    static std::string cityChargeLeftTime();
    static bool isSearchFree();
    static int getDeadline(const _CityData& town) { return town.productionDeadline; }
    static int resOfProduct(const _CityData& town);
    // Adds the produce of all occupied towns to both.
    static void totalProduct(int& food, int& silver);
    // 0 for a town that the table lacks.
    static int resourceOf(int townCode);

    // Null when none stands on the map.
    static Fenghuotai* beaconTower();
    // How much more silver or food the beacon tower takes.
    static int roomInBeaconTower(int resourceType);
    // What the player's beacon tower keeps of silver or food that a town war brings, wherever the map is.
    static int beaconTowerKeeps(int resourceType, int amount);
    static bool isCanSearchCity();
    static bool cityIsCanHavest();
    static bool isFengHuotaiRecieve() { return cityIsCanHavest(); }
    // Whether a town's produce goes into the beacon tower rather than straight to the player.
    static bool isRecievedToFenghuotai(int resourceType);
    // Whether the map shows the garrison of an occupied town.
    static bool isInCity();
    static bool isPowerEnough();
    // Whether a healthy hero outside the towns stands in a camp, and whether one stands in none.
    static bool isAvailableHero();
    static bool isRedundantHero();
    static bool isCanRobCity();
    static bool isProductFinish();
    static bool isCanGarraison();
    // The heroes who stand in camps, either of the towns or at home.
    static HeroRecords getHero(bool inCity);

    // The open territory panel, or null.
    static PenetratePanel* getCityPenal();
    // Opens the territory panel.
    static PenetratePanel* garraisonCity();

    static Node* createSearchLogo();
    static Node* createCityLogo(int townCode);
    // A bar with a resource's icon and a label. The next two answer null for a null argument.
    static Node* createAmountBoard(int resourceType, StrokeLabel* label);
    static Node* createResBoard(const _PenetrateData* town, int value, bool perHour);
    static Node* createTimeBoard(StrokeLabel* label);
    // Without a handler or a click sound.
    static SimpleButton* createFightButton(std::string_view caption, int stamina, int width, int height);
};
