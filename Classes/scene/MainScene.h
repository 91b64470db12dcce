#pragma once

#include "pub/Engine.h"

class AllWarLayer;
class BaseMapLayer;
class Building;
class EffectLayer;
class FightingInterface;
class MainUILayer;
class MenuLayer;
class RankListVisitLayer;
class RecordLayer;
class TextLabelLayer;
class TopLayer;
class TroopsLayer;

// The one scene after loading: the town, every battle, replays and visits. It holds the layers that the rest of the
// game draws into (MainScene.cpp) and turns touches into pans and zooms of the map (MainSceneTouch.cpp).
class MainScene : public Layer {
public:
    // The panel that belongs to the next entry zoom.
    enum class PendingForm { None, TerritoryOpened, ArenaOpened, OpenArena };

    static constexpr int kNotPlacing = -1;
    static constexpr Vec2 kNoWallCell{99999, 99999};

    static MainScene* Instance();
    // Null until the first Instance().
    static MainScene* existing();
    static Scene* scene();

    bool init();

    // The children of the UI holder.
    MainUILayer* mainUI() const { return m_mainUI; }
    FightingInterface* fightingInterface() const { return m_fightingInterface; }
    RecordLayer* recordLayer() const { return m_recordLayer; }
    RankListVisitLayer* visitLayer() const { return m_visitLayer; }

    // The zoom from the whole map into the town; it runs on entering and after every war switch.
    void enterAction();
    void enterActionOK() { m_enterActionDone = true; }
    void enterActioning() { m_enterActionDone = false; }
    bool isEnterActionDone() const { return m_enterActionDone; }

    // Starts placing a building just bought. Null for a code that is no building.
    Building* placeUnit(int code, bool focus = true);

    // Whether the player is dragging or pinching the map, in which case a touch means nothing else.
    bool mapMoving() const;
    // Closes the command bar unless a building is selected or the touch moved the map; returns the selected building.
    Building* mSetClose();
    bool isHittingWalls(const Touch& touch) const;
    // Give touches to the map and the collect bubbles, or take them away.
    void addDelegate();
    void removeDelegate();
    bool hasDelegate() const { return m_delegateOn; }
    // Zooming "out" enlarges the map and zooming "in" shrinks it.
    void zoomOut(float step);
    void zoomIn(float step);
    void scaleAction(Vec2 location, int finger);
    void touchOk();
    // Keeps the label of the building that was selected when the touch began over it.
    void moveLabelWithMap();

    void onEnter() override;
    void onExit() override;
    void onBackKey() override;
    void onTouchesBegan(std::span<const Touch> touches) override;
    void onTouchesMoved(std::span<const Touch> touches) override;
    void onTouchesEnded(std::span<const Touch> touches) override;
    void onTouchesCancelled(std::span<const Touch> touches) override { onTouchesEnded(touches); }

    // The world and, in drawing order, its layers.
    AllWarLayer* m_allWarLayer = nullptr;
    BaseMapLayer* m_baseMapLayer = nullptr;
    EffectLayer* m_effectLayerLow = nullptr;  // the deploy-ban shading
    EffectLayer* m_effectLayerMid = nullptr;  // tombstones, ruins, shadows
    TroopsLayer* m_troopsLayer = nullptr;
    EffectLayer* m_effectLayerTop = nullptr;  // shots, explosions, flying numbers
    // Above the world, in drawing order.
    TextLabelLayer* m_textLabelLayer = nullptr;
    Node* m_uiHolder = nullptr;
    MenuLayer* m_menuLayer = nullptr;
    TopLayer* m_topLayer = nullptr;

    Vec2 m_lastWallCell = kNoWallCell;  // the next wall bought continues from here
    int m_placingTag = kNotPlacing;     // the building being placed
    int m_lastMoveTime = 0;             // milliseconds
    PendingForm m_pendingForm = PendingForm::None;

private:
    enum class MapAction { None, Pan, Pinch };

    void recoveryData();
    void addWorld();
    void renewHud();
    void openForms();
    void pointAtEmptyHeroCamp();
    void greetPlayer();

    bool holdsTouchForDeploying(const Touch& touch);
    bool dragsBuilding(const Touch& touch) const;
    void pairedPinch(Vec2 location);
    bool pan(const Touch& touch);
    void pinch(Vec2 midpoint, float spread);
    void settleMap();
    void setBubblesTouchable(bool touchable);

    MainUILayer* m_mainUI = nullptr;
    FightingInterface* m_fightingInterface = nullptr;
    RecordLayer* m_recordLayer = nullptr;
    RankListVisitLayer* m_visitLayer = nullptr;

    bool m_delegateOn = false;
    bool m_enterActionDone = false;
    MapAction m_mapAction = MapAction::None;
    bool m_fingerDown = false;
    int m_touchCount = 1;
    int m_touchBeganTime = 0;
    Vec2 m_touchBeganPos;
    float m_touchBeganScale = 0;
    Weak<Building> m_touchBeganBuilding;
    Vec2 m_lastStep;
    Vec2 m_firstFinger;
    std::optional<int> m_lastPinchDistance;
    // Some phones deliver a pinch as two one-finger touches, whose moves then alternate.
    bool m_pairedTouch = false;
    std::optional<Vec2> m_pairedTouchPoint;
};
