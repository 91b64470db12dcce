/*
 * Turns touches into selecting, dragging and dropping a building. onTouchBegan decides whether
 * this building takes the touch, onTouchMoved drags it once it is selected, and touchEnded sorts
 * the end into a first tap, a settled placement, a refused place or a valid drop. A long press and
 * an interrupted drag go through touchEnded too. A building that did not get the touch checks
 * shortly afterwards whether it has to give up its selection or an invalid place. Buildings share
 * the touch through vars(), which holds the moving building, the lock and the selected wall line.
 */
#include <algorithm>

#include "pub/AudioUtils.h"
#include "pub/Tags.h"
#include "pub/Util.h"
#include "scene/AllWarLayer.h"
#include "scene/EffectLayer.h"
#include "scene/Navigator.h"
#include "social/BeginnerGuider.h"
#include "ui/MainUILayer.h"
#include "ui/commands/MenuSet.h"
#include "units/AIUtil.h"
#include "units/Building.h"
#include "units/BuildingOptUI.h"
#include "units/GuideTask.h"
#include "units/Surroundings.h"
#include "units/soldiers/SoldierBase.h"

namespace {

constexpr int kNobody = -1;
constexpr float kLongPressSeconds = 0.5f;
// Every building hears each touch; those that hear it within this time share one look-up of the selected building.
constexpr int kSameTouchMs = 38;

// The guide's task in which tapping a building opens its commands.
constexpr std::pair<int, int> kGuidedCommands[] = {
    {Code::TownHall, GuideTask::kUpgradeTownHall},
    {Code::Barrack, GuideTask::kTrainSoldiers},
    {Code::HeroCamp, GuideTask::kStationHero},
    {Code::Juyitang, GuideTask::kRecruitHero},
};

// The buttons lie over the town, and a tap on one must not also pick the building beneath it.
bool hitsHudButton(const Touch& touch) {
    const MainUILayer* hud = mainScene().mainUI();
    if (const Node* buy = hud->buyButtonAt(touch.location); buy && buy->isShown()) return true;
    for (int tag = HudTag::kWar; tag <= HudTag::kFirstCharge; ++tag) {
        const Node* button = hud->getChildByTag(tag);
        if (button && button->isShown() && button->worldBox().contains(touch.location)) return true;
    }
    return false;
}

Building* selectedAtThisTouch() {
    Vars& state = vars();
    const int now = Util::millisecondNow();
    // If one building asks at 1000 ms and the next at 1020 ms, the second reuses the stored tag.
    // The time is renewed on each call, so the limit counts from the previous caller, not from the
    // first.
    Building* selected = now - state.m_lastTouchTime <= kSameTouchMs
                             ? troopsLayer().getBuilding(state.m_lastTouchSelectedTag)
                             : Util::getBuildingSelected();
    state.m_lastTouchTime = now;
    state.m_lastTouchSelectedTag = selected ? selected->getTag() : 0;
    return selected;
}

}  // namespace

bool Building::guideHoldsScreen() {
    return vars().m_flagBeginner && BeginnerGuider::getInstance()->isTracing();
}

bool Building::isClickOK(const Touch& touch) {
    const Vec2 point = m_optUI->getGreenGrid()->convertToNodeSpace(touch.location);
    return Util::diamondContainsPoint(point, getSize()) && !hitsHudButton(touch);
}

bool Building::onTouchBegan(const Touch& touch) {
    if (guideHoldsScreen()) return false;
    // While a line of walls is selected, only its members take touches.
    if (!vars().m_unions.empty() && !vars().hasThisInUnions(m_aiId)) return false;
    vars().m_movingBuildingId = kNobody;
    m_isMoved = false;
    if (vars().isBuildingLocked() && mainScene().m_placingTag != m_aiId) return false;

    // The qualified call asks about this building's own ground, whatever an override of isClickOK
    // adds; the virtual call further down asks the wider question.
    if (!yieldsToSelectedBuilding() && Building::isClickOK(touch)) {
        unschedule(&Building::unplaceFixMoveUtil);
        // Taken before m_touching is set, so that dropOnValidPlace can tell a second tap, which
        // deselects, from the first.
        m_wasSelected = m_touching;
        m_touching = true;
        m_lastCell = getCell();
        if (!m_optUI->isVisible()) {
            // The timer's callback gets no touch, so a copy is kept for it.
            m_pendingTouch = touch;
            schedule(&Building::checkLongPress, kLongPressSeconds);
        }
        return true;
    }

    // Another wall of the selected line has the touch.
    if (isClickOK(touch)) return false;
    unschedule(&Building::unplaceFixMoveUtil);
    scheduleOnce(&Building::unplaceFixMoveUtil, 0.1f);
    m_touching = false;
    return false;
}

// A building that is new, or stands where it may not, has to be dealt with before another can be picked.
bool Building::yieldsToSelectedBuilding() {
    const Building* selected = selectedAtThisTouch();
    return selected && selected != this && vars().m_unions.empty() &&
           (selected->isPlacingNew() || selected->m_optUI->showsInvalidPlace());
}

void Building::onTouchMoved(const Touch& touch) {
    if (isAway()) return;
    Vars& state = vars();
    // The first building to report a move claims the drag, and the others drop out until the claim
    // is reset.
    if (state.m_movingBuildingId == kNobody) state.m_movingBuildingId = m_aiId;
    if (state.m_movingBuildingId != m_aiId) return;
    m_isMoved = true;
    state.m_selectedBuildingId = m_aiId;

    // A touch on an unselected building only sets the moved mark and leaves the building where it
    // is.
    if (m_touching && (m_optUI->isVisible() || state.hasThisInUnions(m_aiId))) {
        setPosition(mainScene().m_allWarLayer->convertToNodeSpace(touch.location));
        m_optUI->showGreenCells(true);
        AIUtil::hideUi(true);
    }
    if (state.m_flagBeginner) BeginnerGuider::getInstance()->setGuiderVisible(false);
}

void Building::checkLongPress() {
    // The press counts as a tap although the finger is still down. When the finger lifts, the
    // overlay is already visible, and with m_wasSelected false an unmoved building stays selected.
    touchEnded(&m_pendingTouch);
}

void Building::stopLongPressCheck() {
    unschedule(&Building::checkLongPress);
}

void Building::onTouchCancelled(const Touch& touch) {
    stopLongPressCheck();
    // A drag that is interrupted ends where it is, so that the server and the interface are not left behind.
    if (m_isMoved && m_optUI->isVisible() && isRunning() && !isOnTower()) touchEnded(&touch);
}

void Building::touchEnded(const Touch* touch) {
    if (vars().m_flagBeginner) BeginnerGuider::getInstance()->setGuiderVisible(true);
    stopLongPressCheck();
    // The OK button swallows its touch, so the scene would take the camera's move to the building for a scroll.
    if (touch && (mainScene().mapMoving() || !Navigator::panels().empty())) {
        if (!m_optUI->isVisible()) m_touching = false;
        return;
    }

    AIUtil::hideUi(false);
    vars().m_movingBuildingId = kNobody;
    const bool valid = isPlaceabledPosition(getCell());
    // The overlay is brought up to date first, since the test at the end of this method reads its
    // red cells.
    m_optUI->canBePlant(valid);
    // A building touched but not yet shown is being tapped for the first time. If the selection is
    // refused as too soon after another, nothing below has changed and the refresh is skipped.
    if (m_touching && !m_optUI->isVisible()) {
        if (!selectByTap()) return;
    } else if (!touch) {
        setSelectedEffect(false);
        vars().genObstacleMapdata();
    } else if (!valid) {
        AudioUtils::playSound(Sound::kRefused);
    } else {
        dropOnValidPlace();
    }

    if (touch) vars().refreshMapData();
    troopsLayer().refreshAll();
    if (m_optUI->showsInvalidPlace()) troopsLayer().putToTop(this);
}

bool Building::selectByTap() {
    mainScene().m_effectLayerLow->removeBanforAll();
    if (!setSelectedEffect(true)) return false;
    m_optUI->showGreenCells(false);
    // This is the place to return to: deselect compares against it and takes back a drag that was
    // never dropped.
    m_lastPosition = getPosition();
    if (vars().m_flagBeginner) {
        offerCommandsInGuide();
    } else {
        showMenuBtns();
    }
    return true;
}

void Building::offerCommandsInGuide() {
    const std::pair tapped{m_code, vars().m_currentTask};
    // A barrack tapped during kTrainSoldiers opens its commands, but not while work runs on it.
    // The silver mine in its own task moves the guide on without opening any.
    const bool opensCommands = getUpgradeFinishedTime() == 0 && std::ranges::count(kGuidedCommands, tapped) > 0;
    if (!opensCommands && tapped != std::pair<int, int>{Code::SilverMine, GuideTask::kCollectSilver}) return;
    BeginnerGuider::getInstance()->showTaskStartGuiderView();
    if (opensCommands) showMenuBtns();
    BeginnerGuider::getInstance()->showNextGuiderView();
}

void Building::dropOnValidPlace() {
    Log::write("m_isMoved={}", m_isMoved);
    vars().genObstacleMapdata();
    // A drag whose end came during a scroll, a pinch or a panel left the building here unsent; this drop sends it.
    const bool moved = m_isMoved || (m_lastPosition != Vec2{} && getPosition() != m_lastPosition);
    m_lastPosition = getPosition();
    if (moved && !isPlacingNew()) {
        finishMove();
    } else if (m_wasSelected) {
        setSelectedEffect(false);
    }
    m_isMoved = false;
}

void Building::finishMove() {
    m_optUI->showGreenCells(false);
    sentMoveXY2Server();
    // Soldiers of a moved camp stop walking and give up their reserved cells, which were chosen
    // for the old place.
    if (m_code == Code::Camp) {
        for (SoldierBase* soldier : troopsLayer().getChildrenSoldier()) {
            if (soldier->m_stayInCamp != m_aiId) continue;
            soldier->stopGo();
            soldier->m_reservedCell = {};
        }
    }
    AudioUtils::playBuildingPlaced(m_code);
    if (!Const::isDecorationBuilding(m_code)) {
        mainScene().m_effectLayerLow->removeBanforAll();
        mainScene().m_effectLayerLow->drawBanforAllAndClean();
    }
    // A dropped line of walls is dissolved, so the next touch can reach other buildings again.
    if (vars().m_unions.empty()) return;
    vars().clearUnions();
    mainScene().mSetClose();
}

// A touch began elsewhere, a moment ago: long enough to know whether it scrolls the map.
void Building::unplaceFixMoveUtil() {
    if (m_optUI->showsInvalidPlace()) {
        // While the map scrolls, the building keeps its invalid place and its red cells, and the
        // player can still deal with it.
        if (!mainScene().mapMoving()) leaveInvalidPlace();
        if (m_code == Code::Wall && vars().m_unions.empty()) setPosition(getPosition());
        mainScene().mSetClose();
    } else if (isSelected() && !mainScene().mapMoving() && !MenuSet::getInstance()->isGuide()) {
        setSelectedEffect(false);
        m_touching = false;
        mainScene().mSetClose();
        vars().clearUnionsSelected(false);
    }
}

void Building::leaveInvalidPlace() {
    const bool neverPlaced = m_lastPosition == Vec2{};
    // A building that was never set down has no place to go back to, so a free one is looked for
    // first.
    if (!neverPlaced || !AIUtil::setFreeGrid(this)) back2LastPoint();
    if (m_code != Code::Wall) AIUtil::cameraFocusOn(this);
    // Comes after the move, so that deselect finds nothing left to take back.
    setSelectedEffect(false);
    refreshTownLayout();
}
