#pragma once

#include "data/tables/BuildingsInfo.h"
#include "net/wire/TownRecords.h"
#include "units/Unit.h"

class BuildingOptUI;
class CommonMenu;
class CountdownProgress;

using MenuButtons = std::vector<CommonMenu*>;

// What all buildings share: being selected, dragged and placed (BuildingSelection.cpp, BuildingTouch.cpp,
// BuildingPlacement.cpp), construction and command buttons (Building.cpp), and loot, ruins and stars in battle
// (BuildingBattle.cpp).
class Building : public Unit {
public:
    enum class WorkState { Idle, Building, Removing, Removed };

    static constexpr int kCountdownTag = 100;
    static constexpr int kScaffoldTag = 187;
    static constexpr int kFullAmmunition = 1500;

    bool init(int code, int level, int size);

    // How many buildings of a code the player's town hall allows.
    static int allowedCount(int code);

    // The building's own copies of its server record and of its level's table row.
    _BuildingDtoData& getDto() { return m_dto; }
    const _BuildingDtoData& getDto() const { return m_dto; }
    uint64_t getUid() const { return m_dto.uid; }
    buildingModelData& getModel() { return m_model; }
    const buildingModelData& getModel() const { return m_model; }
    BuildingOptUI* getOptUI() const { return m_optUI; }
    // Null for a one-cell building.
    Sprite* getFloor() const { return m_floor.get(); }
    // The radius of the range circle shown while the building is selected.
    virtual int getAttackRange() const { return m_model.attackRange; }
    int getMinAttackRange() const { return m_model.minAttackRange; }

    // Selection. False means that the selection came too soon after another one.
    bool setSelectedEffect(bool selected, bool keepAnimation = false);
    bool isSelected() const;
    // Just bought, and not yet confirmed.
    bool isPlacingNew() const;
    // Set down and given its id by the server: only such a building can be sent orders, as its window sends them.
    bool isKnownToServer() const;
    // Touched, and so drawn in front of everything else.
    bool isTouching() const { return m_touching; }
    // Selected and dragged by the current touch, or left where it may not stand.
    bool isBeingMoved() const;
    // Drops the marks of a wall-line selection and leaves the command bar alone.
    void leaveBatchSelection();
    virtual void selectAction(bool selected);
    virtual MenuButtons genMenuBtns();
    void showMenuBtns();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) final { touchEnded(&touch); }
    void onTouchCancelled(const Touch& touch) override;
    // Without a touch: the placement overlay has settled the building.
    virtual void touchEnded(const Touch* touch);
    virtual bool isClickOK(const Touch& touch);

    // Placement. Setting the position snaps it to the grid.
    void setPosition(Vec2 position) override;
    void setCell(int column, int row);
    virtual bool isPlaceabledPosition(CPosition cell);
    // The rule for this building alone: inside the town, and clear of every other building.
    bool canStandOn(CPosition cell) const;
    virtual void logLastPos(CPosition cell);
    virtual void back2LastPoint();
    // Where the building returns to from a place where it may not stand.
    void setLastPosition(Vec2 position) { m_lastPosition = position; }
    // Puts a building just bought on the free place nearest to the screen's centre, and shows OK and cancel.
    void initPlace();
    // Makes the level 0 but keeps the finished picture, for a building that is being placed.
    void markUnbuilt() { m_level = 0; }
    void initPlace(float left, float right, float bottom, float top);
    virtual void sentMoveXY2Server();

    // Construction, upgrade or removal. The seconds are positive while one runs, and follow the countdown.
    int getUpgradeFinishedTime() const;
    // True once the work's end has come, though its countdown may not have had its last tick yet.
    bool hasWorkEnded() const;
    virtual void setUpgradeFinishedTime(int seconds);
    virtual void underConstruction();
    // Completes the work. It is reported to the server unless the sender is the top layer.
    virtual void updateOK(Node* sender);
    // Takes the countdown and the scaffold away and frees the worker, without raising the level.
    void stopWork();
    WorkState getWorkState() const { return m_workState; }
    CountdownProgress* getCountdown() const;
    // The bubble that tells of the building's state, or null.
    const Node* getStatusBubble() const { return m_statusBubble.get(); }
    // The top of the highest bubble over the building, in its own space; 0 when it shows none. The caption of the
    // selected building stands above it.
    virtual float bubbleTop() const;
    // Hides whatever stands on the finished building while it is only a site.
    virtual void showAsSite() {}

    // Battle.
    int hurtMe(int damage) override;
    void destroy() override;
    // After a lost defence a large damaged building stands as ruins and rebuilds itself.
    void playRepareActions();

    void onEnter() override;

protected:
    static constexpr Vec2 kCollectEffectLift{0, 75.6f};

    static Action getSelectActionSeq();
    // Starts or ends the pulsing tint of a selected building on one of its sprites.
    static void tintAsSelected(Sprite* sprite, bool selected, int actionTag);
    void addCountdown(int secondsLeft, int totalSeconds, int z, Callback onFinished);
    // A bubble that tells of the building's state: at that height, or just above the countdown while one shows.
    void showStatusBubble(Node* bubble, float height, int tag);
    // Called when loot has left a building that still stands.
    virtual void showLoss() {}
    void stopLongPressCheck();
    // No time left also takes the countdown away.
    void setTimeLeft(int seconds);
    // Where "sys.conf" puts a picture that was cut from a building's canvas.
    static Vec2 configuredOffset(const std::string& picture);
    static bool guideHoldsScreen();
    // Whether the map shows a town that can only be looked at: a visit or a garrison.
    static bool isVisiting();
    // The same, or a territory town.
    static bool isAway();

    buildingModelData m_model;
    _BuildingDtoData m_dto{};
    Ref<BuildingOptUI> m_optUI;
    WorkState m_workState = WorkState::Idle;
    bool m_touching = false;
    CPosition m_lastCell;

private:
    void addFloor();
    void advanceGuideAfterWork();
    void dismissWorker();
    // When the work that has just been finished here ended (server milliseconds).
    int64_t finishMoment() const;
    void finishCampsEndedBefore(int64_t moment);
    void storeFinishedLevel();
    void showCompletion();

    void startListening();
    bool select();
    void deselect(bool keepAnimation);
    bool yieldsToSelectedBuilding();
    void checkLongPress();
    void unplaceFixMoveUtil();
    void leaveInvalidPlace();
    bool selectByTap();
    void offerCommandsInGuide();
    void dropOnValidPlace();
    void finishMove();
    void keepStatusBubbleClear();

    void showLootEffect();
    void yieldLoot(int resourceType, int hpBefore);
    void showHit();
    void leaveRuins();
    void noteLosses();
    void reparing();

    int m_workEndTime = 0;  // server seconds; 0 while no work runs
    bool m_wasSelected = false;
    bool m_isMoved = false;
    Vec2 m_lastPosition;
    Touch m_pendingTouch;
    Weak<Sprite> m_floor;
    Ref<CountdownProgress> m_countdown;
    Weak<Node> m_statusBubble;
    float m_statusHeight = 0;
    Weak<Sprite> m_hitPicture;
    int m_lastLootEffectTime = 0;
    int m_lastBounceTime = 0;
};
