#pragma once

#include "ui/MenuBase.h"

// The war screen: the raid search above, and below it the campaign, as the list of chapters or the map of one.
// GameStages.cpp has the frame, the raid search and the hints, GameStagesCampaign.cpp the chapters and their maps.
class GameStages : public MenuBase {
public:
    static constexpr int kChapterList = -1;
    static constexpr int kPointAtSearch = 0;

    // One of the two above, or the id of a stage to point at on its chapter's map.
    static GameStages* create(int code) { return make<GameStages>(code); }
    bool init(int code);

    // Warns of a small army (only with a button to the barracks to mark), of hurt heroes, or of an empty hero camp.
    static void guitHeroCampSet(Node* barracksButton = nullptr);
    // Keeps the stage box from coming back after a sweep or a purchase, if the screen is open.
    static void forgetOpenStage();

    void setButtonTouch(bool on);
    // Null when that stage is not on the map shown.
    Node* flagOf(int position) const;

    void guitHeroCamp();
    void onShown() override { guitHeroCamp(); }
    bool onTouchBegan(const Touch& touch) override;

private:
    // The board is laid out for a window 640 high, and grows with a higher one.
    static constexpr float kBoardHeight = 414;

    float stretch() const { return height() / 640; }
    void addHeader();
    void addRaidSearch();
    void addStamina();
    void addBarracksButton();
    void setPlayerSPP();
    void refreshSoldierScrollview();
    void refreshSweepCount();
    void challengeBtnCallback();
    void paySearch();
    void pvpCallback();
    void goToBarrck();

    void initStageScrollview();
    Node* chapterCard(int chapter, bool open);
    void initPveScrollveiw(int chapter);
    // The name may reach this far from the flag's centre on either side, to stay within the map.
    Node* stageFlag(int position, float roomLeft, float roomRight);
    void showOnBoard(Node* content, float offset);
    void refreshTickets();
    void clickPVECallback(int position);
    void back();
    static bool isSweepResultUp();

    int m_code = kChapterList;  // the position asked for
    int m_reopenCode = 0;       // the position whose box was opened last
    Node* m_board = nullptr;
    ScrollView* m_view = nullptr;  // of the chapters, or of a map
    Node* m_backHolder = nullptr;
    Node* m_armyBar = nullptr;
    Node* m_tickets = nullptr;
    Button* m_closeButton = nullptr;
    Button* m_backButton = nullptr;
    Button* m_searchButton = nullptr;
    Button* m_barracksButton = nullptr;
    StrokeLabel* m_armyLabel = nullptr;
    StrokeLabel* m_staminaLabel = nullptr;
};
