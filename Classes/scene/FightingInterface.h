#pragma once

#include <array>

#include "data/rules/WarType.h"
#include "pub/Engine.h"

class FightingSelectedBox;
class NumberScroll;
class SimpleX9ProcessBar;
class StrokeLabel;
struct _PenetrateData;

// The overlay of every battle, and where the units report its progress. FightingInterface.cpp prepares it for a war and
// keeps the clock and the buttons, FightingInterfaceLayout.cpp builds the widgets, FightingInterfaceScore.cpp counts
// loot and stars, and FightingInterfaceCity.cpp holds what only an attack on a territory town has.
class FightingInterface : public Layer {
public:
    void initUI();
    void setVisible(bool visible) override;

    // Preparing for a war.
    void initFightingBox(WarType warType);
    void setVisibleForWarType(WarType warType);
    void refreshFightPlayerData(const Payload& record, WarType warType);
    void setFightingBoxActive(bool active);
    WarType getShownWarType() const { return m_shownWarType; }
    // A town of the computer's is looked at first; nothing is deployed until its attack button is pressed.
    bool awaitsCityAttack() const { return m_shownWarType == WarType::TerritoryNpc && !m_cityAttackStarted; }

    // The troop bar.
    FightingSelectedBox* troopBar() const { return m_troopBar; }
    int getSoldierSelectedCode() const;
    void refreshFightingBox(int code);
    void changeLengthOfC2CallBack();

    // The battle's progress.
    void refreshFightingTimeLeft(int seconds);
    void hideSearchButton();
    // What a search sent now would be lost with the connection: the button hides, and a search that has not gone out
    // yet is given up, its question closed unanswered.
    void giveUpSearch();
    void addRob(int amount, int resourceType);
    void refreshAndStatisticsStar(int stars);
    void refreshAndStatisticsScore(int percent);

    // The most that this battle can yield.
    int m_lootableSilver = 0;
    int m_lootableFood = 0;

private:
    // A bar whose number rolls up as loot comes in.
    struct LootBar {
        SimpleX9ProcessBar* bar = nullptr;
        StrokeLabel* amount = nullptr;
        StrokeLabel* caption = nullptr;
        Node* icon = nullptr;
        Ref<NumberScroll> scroll;
        int shown = 0;
        int lastRoll = 0;  // milliseconds

        void reset(int value, int capacity);
        void add(int loot);
    };

    static constexpr Color kCaptionColor{222, 186, 93};
    static constexpr Color kNameColor{255, 248, 206};
    static constexpr Color kScoreColor{255, 204, 27};
    static constexpr Color kAlarmColor{255, 72, 56};

    void initWithUserData();
    void fightingTime();
    void fightingResource();
    LootBar addLootBar(const char* fill, Node* icon, float fromTop);
    void initWithScoreWidget();
    void placeStarSlots(bool single);
    void initwithSearchWidget();
    void fightingSelectedBox();
    float tableWidth() const;
    void setTableWidth(float middle);

    void refreshStock();
    void showOpponent(const std::string& name, int silver, int food);
    void showTroopBar(bool shown);
    void showCountdownDigit(int digit);
    void setSurrender(bool surrender);
    void retreat();
    bool tryRetreat();
    void retreatTrue(int confirmed);
    void searchAction();
    void searchRollBack();
    void searchCostCallBack();
    void searchCancelCallback();

    void resetScore();
    void resourceRobRefreshLoopUp();
    void makeAction(int star);
    void starSecondPartical(int star);

    void layOutCity(const _PenetrateData& town);
    void initVisitCityWidget(const _PenetrateData& town);
    void addCityButtons();
    void removeCityButtons();
    void removeCityWidgets();
    void gongdaCity();
    void backToCity();

    WarType m_shownWarType = WarType::None;
    FightingSelectedBox* m_troopBar = nullptr;
    bool m_barActive = false;
    Node* m_barBackground = nullptr;
    Node* m_barLeft = nullptr;
    Node* m_barMiddle = nullptr;
    Node* m_barRight = nullptr;

    Node* m_playerPanel = nullptr;
    StrokeLabel* m_nameLabel = nullptr;
    StrokeLabel* m_enemySilver = nullptr;
    StrokeLabel* m_enemyFood = nullptr;
    Node* m_gloryRows = nullptr;
    StrokeLabel* m_winGlory = nullptr;
    StrokeLabel* m_lossGlory = nullptr;

    Node* m_timeWidget = nullptr;
    Button* m_retreatButton = nullptr;
    bool m_offersSurrender = false;
    Node* m_clockPlate = nullptr;
    StrokeLabel* m_timeTitle = nullptr;
    StrokeLabel* m_timeClock = nullptr;

    LootBar m_silver;
    LootBar m_food;
    int m_pendingSilver = 0;  // robbed since the last loot tick
    int m_pendingFood = 0;

    Node* m_scoreWidget = nullptr;
    std::array<Node*, 3> m_starSlots{};
    StrokeLabel* m_destructionLabel = nullptr;
    bool m_scorePulsing = false;

    Button* m_searchButton = nullptr;
    StrokeLabel* m_searchCostLabel = nullptr;
    bool m_searching = false;

    Node* m_cityWidget = nullptr;
    Node* m_cityButtons = nullptr;
    LootBar m_cityLoot;
    int m_cityResourceType = 0;
    bool m_cityAttackStarted = false;
    bool m_backToTerritoryPending = false;
};
