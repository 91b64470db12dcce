#pragma once

#include "pub/Engine.h"

struct _Achivement;
class NumberScroll;
class SimpleX9ProcessBar;
class StrokeLabel;

// The town HUD; the one on screen is MainScene::mainUI(), and its widgets carry the tags of HudTag.
// MainUILayer.cpp shows the player's state, MainUILayerLayout.cpp builds the widgets, MainUILayerButtons.cpp says what
// they open, and MainUILayerAlerts.cpp holds the timed jobs, the red dots and the server's news.
class MainUILayer : public Layer {
public:
    static MainUILayer* create() { return make<MainUILayer>(); }
    // A second HUD that is never shown.
    static MainUILayer* Instance();

    ~MainUILayer() override;
    bool init();

    // Showing the player's state. The setters without a value read it from the Database.
    void refreshMainUI();
    void setFightingPower();
    void setPlayerName();
    void setGuardTime();
    // What exceeds the storages is lost.
    void setSilver(int value);
    void setFood(int value);
    void setGold(int value);
    void setMaxSilver(int capacity);
    void setMaxFood(int capacity);
    void setWorker();
    void setGolry(int glory);
    void refreshVIP();

    void setAllMainUIVisible(bool visible);
    void setMainUIFoodSilverWidgetVisible(bool visible);
    // The buttons that the town hall's level opens.
    void refreshWithRankingListBtn();
    void refreshMakeStrongerBtn();
    void refreshCompetitionBtn();
    void updateShopBtState();
    // Whether the touch is on a button of the HUD, shown or not. The barracks panel asks it.
    bool touchInsideButtons(const Touch& touch) const;
    // The buy button of the yuanbao, the shield, the food or the silver under a point of the window, shown or not;
    // null when there is none.
    const Node* buyButtonAt(Vec2 point) const;
    // The control button of the widget with a HudTag.
    Button* getButton(int tag) const;
    // The frame that the server's notices roll through, one line at a time.
    Node* noticeFrame() const { return m_noticeClip; }

    // What the buttons do.
    void warMenuCallback();
    void warMenuAction();
    void shopMenuCallback();
    void toShop();
    void achievementMenuCallback();
    void warReportSystemCallback();
    void rankingListMenuCalllBack();
    void menuSettingCallBack();
    void showMessagePanel();
    void showVipPanel();
    void showRecruitHeros();
    void makeStrongerCallBack();
    void evilInvadeCallBack();
    void showCompetition();
    void showPacket();
    void gotoFirstCharge();
    void goldAddMenuCallback();
    void guardTimeAddMenuCallback();
    void jumpToBackMarket();

    // (Re)starts counting the shield down.
    void startGuardCountdown();
    void refreshGuardTime();
    // Seconds until the arena's next reward.
    static int getRewardCDTime();

    // News from the server and from other screens.
    void postRechargeMessage(unsigned productBits);
    void rechargeNotify();
    void pushAchievementNotification();
    void refreshWarReportCount();
    void refreshMessageCount();
    void refreshMessageCount2();
    void refreshMessageLingJiaTishi();
    void rankingListGetReward();
    void achivementExistTest();
    void rewardUpdater();
    // The player chose not to claim this reward into full stores. It is not offered again until the stores have room
    // for it or the player enters the town anew, which brings a new HUD.
    void declineReward(const _Achivement& record);
    // A reached achievement or task whose reward the HUD offers.
    bool offersAnyReward() const;
    void backMarketAppeared(bool confirmed);
    void backMarketDisappeared();
    void occupateCity();
    void refreshSoulbox();
    void refreshDayRecharge();

    // Whoever changes these calls refreshWarReportCount.
    int m_unreadDefendCount = 0;
    int m_unreadCityDefendCount = 0;
    int m_unreadJJCDefendCount = 0;
    int m_warReportKind = 0;  // the tab that the war reports open on
    bool m_blackMarketShown = false;
    Node* m_tasksButton = nullptr;

private:
    using Handler = void (MainUILayer::*)();

    struct StockBar {
        SimpleX9ProcessBar* bar = nullptr;
        StrokeLabel* amount = nullptr;
        StrokeLabel* capacity = nullptr;
        Sprite* icon = nullptr;
        Ref<NumberScroll> scroll;
    };

    void initUI();
    Node* addPlate(int tag, Vec2 corner, float fromTop, const char* icon, float iconX);
    void addPlates();
    StockBar addStockBar(int tag, const char* fill, const char* icon, float fromTop, int stock, int capacity);
    void addStockBars();
    Button* addBuyButton(Node* widget, float x, Handler handler);
    Button* addFeatureButton(int tag, const char* picture, Vec2 centre, Handler handler);
    void addCornerButtons();
    void addTiles();
    void addBadges();
    void addVipButton();
    void addWindowMask();
    void addNoticeBar();
    void initBackMarket();

    static void rollStock(StockBar& widget, int value, int capacity, int& stock);
    void showWidget(int tag, bool visible);
    void applyLevelGates();
    static int silverCapacity();
    static int foodCapacity();

    void startJobs();
    void indexShopCategories();
    void countUnreadReports();
    void sendCheckPlugInMsg();
    void allDataSchedule();
    void rollText();
    void startNextNotice();
    void refreshRecruitTiShi();
    void refreshEvilInvadeTiShi();
    void startRewardPoll();
    void changeAchievementText();
    bool offersReward(const _Achivement& record) const;
    void stopTasksPulse();
    void swift2war();

    StockBar m_silver;
    StockBar m_food;
    StrokeLabel* m_powerLabel = nullptr;
    StrokeLabel* m_nameLabel = nullptr;
    StrokeLabel* m_shieldLabel = nullptr;
    StrokeLabel* m_goldLabel = nullptr;
    Node* m_tasksDot = nullptr;
    Node* m_warReportDot = nullptr;
    Node* m_activityDot = nullptr;
    Node* m_recruitDot = nullptr;
    Node* m_invasionDot = nullptr;
    Node* m_noticeBar = nullptr;
    Node* m_noticeClip = nullptr;
    Weak<Node> m_noticeLabel;
    Weak<Node> m_blackMarketButton;
    bool m_tasksPulsing = false;
    bool m_rewardPending = false;
    std::vector<std::pair<int, int>> m_declinedRewards;  // code and level
};
