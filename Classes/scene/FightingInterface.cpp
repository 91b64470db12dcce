/*
 * Prepares the battle overlay for a war, keeps its clock, and handles retreat and the search for
 * another opponent. initFightingBox resets the widgets and builds a new troop bar,
 * setVisibleForWarType picks what the kind of war needs, and refreshFightPlayerData fills in the
 * opponent. During the war refreshFightingTimeLeft drives the clock and decides between retreat
 * and surrender. A search runs in steps, from the press through a short delay to the payment, and
 * m_searching stays set until it is paid for, cancelled or given up.
 */
#include "scene/FightingInterface.h"

#include "data/TownFormulas.h"
#include "data/rules/StringUtil.h"
#include "net/wire/WarRecords.h"
#include "pub/Ledger.h"
#include "pub/SimpleX9ProcessBar.h"
#include "scene/BattleLoading.h"
#include "scene/FightingSelectedBox.h"
#include "scene/LogicThread.h"
#include "ui/ResourceUsingForm.h"
#include "ui/Ui.h"
#include "ui/ValidateBox.h"
#include "units/AIFactory.h"
#include "units/Surroundings.h"

namespace {

// At 31 seconds the clock is still white; at 30 it takes the alarm colour.
constexpr int kHurrySeconds = 30;
constexpr int kCountedSeconds = 3;

// Both are needed: a battle that has begun but whose logic is no longer busy can be left without a
// question.
bool fightIsOn() {
    return troopsLayer().m_battleBegun && LogicThread::getInstance()->isBusy();
}

}  // namespace

void FightingInterface::setVisible(bool visible) {
    Layer::setVisible(visible);
    // The button does not exist until the widgets are built, and the beginner's guide keeps it
    // hidden even when the overlay shows.
    if (m_retreatButton) m_retreatButton->setVisible(visible && !vars().m_flagBeginner);
}

// Needs the widgets to exist already, since the button and the cost label are used without a test.
void FightingInterface::initFightingBox(WarType warType) {
    m_shownWarType = warType;
    m_retreatButton->setEnabled(true);
    resetScore();
    m_searchCostLabel->setNumber(FormulaUtil::getPvpCost());
    setSurrender(false);
    // A guided battle is laid out like a campaign one, whatever war type was passed in.
    if (vars().m_flagBeginner) setVisibleForWarType(WarType::Campaign);
    refreshStock();

    // The bar is replaced rather than refilled, so pointers to the old one must not be kept across
    // this call.
    if (m_troopBar) m_troopBar->removeFromParent();
    m_troopBar = place(make<FightingSelectedBox>(this), {.z = 1});
    fightingSelectedBox();
}

void FightingInterface::setVisibleForWarType(WarType warType) {
    const bool guided = vars().m_flagBeginner;
    const bool played = !isWatched(warType);
    const bool timed = !guided && warType != WarType::Campaign;
    // An ordinary raid can search on, while a watched battle, a campaign stage or a revenge raid
    // cannot. refreshFightPlayerData later decides the button's visibility anew and shows it for
    // raids only.
    const bool searches = timed && played && !(warType == WarType::Raid && AIFactory::getInstance()->m_isRevenge);
    m_timeWidget->setVisible(played && !guided);
    m_retreatButton->setVisible(played && !guided);
    m_clockPlate->setVisible(timed);
    m_searchButton->setVisible(searches);
    m_searchButton->setEnabled(searches);
    m_searchButton->setGrey(!searches);
    // The guide leaves the player panel, the stock bars and the troop bar as they are.
    if (guided) return;
    m_playerPanel->setVisible(played);
    m_silver.bar->setVisible(played);
    m_food.bar->setVisible(played);
    showTroopBar(played);
}

void FightingInterface::showTroopBar(bool shown) {
    // There is no bar before the first initFightingBox.
    if (!m_troopBar) return;
    m_troopBar->setVisible(shown);
    m_barBackground->setVisible(shown);
    shown ? m_troopBar->active() : m_troopBar->unactive();
}

void FightingInterface::refreshFightPlayerData(const Payload& record, WarType warType) {
    m_shownWarType = warType;
    // Cleared first, because a town yields at most one of the two and an unknown record neither;
    // what is not set below stays at zero.
    m_lootableSilver = m_lootableFood = 0;
    placeStarSlots(isTerritory(warType));
    m_scoreWidget->setVisible(warType != WarType::Arena);
    m_gloryRows->setVisible(warType == WarType::Raid);
    m_searchButton->setVisible(warType == WarType::Raid && !AIFactory::getInstance()->m_isRevenge &&
                               troopsLayer().m_brokenOffRaid == TroopsLayer::BrokenOffRaid::None);
    // Comes before layOutCity, which would otherwise add a second set of widgets and lose the
    // pointers to the first.
    removeCityWidgets();

    // The type held by the record picks the branch: the pointer form of any_cast gives null on a
    // mismatch instead of throwing.
    if (const auto* opponent = std::any_cast<FightPlayerInfo>(&record)) {
        showOpponent(opponent->playerName, FormulaUtil::robResource(ResourceType::Silver),
                     FormulaUtil::robResource(ResourceType::Food));
        m_winGlory->setNumber(FormulaUtil::gloryFormula(true));
        m_lossGlory->setNumber(FormulaUtil::gloryFormula(false));
    } else if (const auto* stage = std::any_cast<_PVEDtoData>(&record)) {
        showOpponent(stage->name, stage->silver, stage->food);
    } else if (const auto* town = std::any_cast<_PenetrateData>(&record)) {
        layOutCity(*town);
    } else {
        showTroopBar(false);
    }
}

void FightingInterface::showOpponent(const std::string& name, int silver, int food) {
    m_nameLabel->setText(name);
    // Stores the limit and shows it in one step, so the label and the field agree.
    m_enemySilver->setNumber(m_lootableSilver = silver);
    m_enemyFood->setNumber(m_lootableFood = food);
}

void FightingInterface::setFightingBoxActive(bool active) {
    // A repeated call with the same state does nothing; otherwise it would wipe the loot gathered
    // since the last tick.
    if (std::exchange(m_barActive, active) == active) return;
    m_pendingSilver = m_pendingFood = 0;
    if (active) {
        schedule(&FightingInterface::resourceRobRefreshLoopUp, 1);
        m_troopBar->active();
    } else {
        unschedule(&FightingInterface::resourceRobRefreshLoopUp);
        m_troopBar->unactive();
    }
}

int FightingInterface::getSoldierSelectedCode() const {
    // While a computer's town is only being looked at, no troop counts as selected.
    return awaitsCityAttack() ? -1 : m_troopBar->getSoldierSelected();
}

void FightingInterface::refreshFightingBox(int code) {
    m_troopBar->refreshFightingBox(code);
}

void FightingInterface::hideSearchButton() {
    m_searchButton->setVisible(false);
}

void FightingInterface::refreshFightingTimeLeft(int seconds) {
    if (awaitsCityAttack()) return;
    m_timeClock->setText(StringUtil::second2Clock(seconds));
    m_timeClock->setColor(seconds > kHurrySeconds ? kWhite : kAlarmColor);
    const TroopsLayer& war = troopsLayer();
    // A deadline other than zero means the battle's own time is running; before that the clock
    // counts down to its start.
    if (war.m_battleDeadline != 0) {
        m_timeTitle->setText(tr("fight.end.DJS"));
        // Surrender is offered only until the first star, so the button changes back to retreat in
        // mid-battle.
        setSurrender(war.getStar() < 1 && LogicThread::getInstance()->isBusy());
        return;
    }
    m_timeTitle->setText(tr("fight.start.DJS"));
    // Seconds 3, 2 and 1 each drop a digit, 0 none. Every call adds a new one, so calling more
    // than once a second would stack them.
    if (war.m_warType != WarType::Campaign && seconds > 0 && seconds <= kCountedSeconds) showCountdownDigit(seconds);
}

void FightingInterface::showCountdownDigit(int digit) {
    const float scale = ui::scale();
    Node* sign = place(ui::picture(fmt::format("Interface_count backwards_{}.png", digit)),
                       {.at = {width() / 2, height() - 100}, .scale = scale});
    // The fall and the two bounces take 0.75 seconds together, after which the digit removes
    // itself, before the next second's arrives. That also cuts off the scaling below, which would
    // run for 1.2 seconds.
    sign->runAction(act::sequence(act::moveTo(0.3f, centre()), act::jumpTo(0.3f, centre(), 15),
                                  act::jumpTo(0.15f, centre(), 10), act::removeSelf()));
    sign->runAction(act::sequence(act::scaleTo(0.6f, 1.2f * scale, 0.8f * scale), act::scaleTo(0.6f, scale)));
}

void FightingInterface::setSurrender(bool surrender) {
    if (surrender) hideSearchButton();
    CommponentGen::setText(m_retreatButton,
                           tr(surrender ? "retreat.cancel.titleSurrender" : "retreat.cancel.titleRetreat"));
    // The clock calls this again and again; the caption is set each time, but the button's look
    // changes only when the offer does.
    if (std::exchange(m_offersSurrender, surrender) == surrender) return;
    surrender ? CommponentGen::change2(m_retreatButton, ButtonColor::Red)
              : CommponentGen::changeNormal(m_retreatButton);
}

void FightingInterface::retreat() {
    // The war type is read after tryRetreat has already called safeSwift, so this relies on it
    // still naming the war being left.
    if (!tryRetreat() || !isTerritory(troopsLayer().m_warType)) return;
    // Keeps gongdaCity from starting an attack in the half second before backToCity runs.
    m_backToTerritoryPending = true;
    scheduleOnce(&FightingInterface::backToCity, 0.5f);
}

// True when the player leaves at once; from a running battle it only asks.
bool FightingInterface::tryRetreat() {
    TroopsLayer& war = troopsLayer();
    if (war.m_battleOver || Navigator::hasValidateBoxing() || BattleLoading::current() || vars().m_flagBeginner)
        return false;
    ui::playClick();
    if (!fightIsOn()) {
        war.safeSwift(WarType::Home);
        m_retreatButton->setEnabled(false);
        return true;
    }
    vars().setShareDpNull();
    const bool surrender = war.getStar() < 1;
    Navigator::show(ValidateBox::create(tr(surrender ? "retreat.cancel.titleSurrender" : "retreat.cancel.titleRetreat"),
                                        tr(surrender ? "retreat.cancel.msgSurrender" : "retreat.cancel.msgRetreat"),
                                        Callback::taking<int>(this, &FightingInterface::retreatTrue)),
                    false);
    return false;
}

void FightingInterface::retreatTrue(int confirmed) {
    // Zero means the player declined: the battle goes on and only the question closes.
    if (confirmed) {
        troopsLayer().battleRestult(true);
        m_retreatButton->setEnabled(false);
    }
    Navigator::closeAll();
}

void FightingInterface::searchAction() {
    if (m_searching || troopsLayer().m_deployStarted || troopsLayer().m_battleBegun) return;
    // Both flags go up before the delay, so a second press is turned away and giveUpSearch can
    // tell that a search is under way.
    m_searching = troopsLayer().m_deployBlocked = true;
    AIFactory::getInstance()->m_searchAgain = true;
    m_troopBar->unactive();
    ui::playClick();
    scheduleOnce(&FightingInterface::searchRollBack, 0.25f);
}

void FightingInterface::giveUpSearch() {
    hideSearchButton();
    // Stops a search still in its quarter-second delay. One that already waits for an answer about
    // the payment is ended below, where closing the windows takes its question away.
    unschedule(&FightingInterface::searchRollBack);
    if (!std::exchange(m_searching, false)) return;
    troopsLayer().m_deployBlocked = false;
    Navigator::closeAll();
}

void FightingInterface::searchRollBack() {
    // The state may have changed during the delay, so it is checked again before any silver is
    // asked for.
    if (vars().isLockClick() || BattleLoading::current()) return searchCancelCallback();
    const int price = FormulaUtil::getPvpCost();
    ResourceUsingForm::getInstance()->useResource(ResourceType::Silver, price,
                                                  {this, &FightingInterface::searchCostCallBack},
                                                  {this, &FightingInterface::searchCancelCallback});
    Ledger::spent(ResourceType::Silver, price, "foodSilver.searchOpponent");
}

void FightingInterface::searchCostCallBack() {
    m_searching = false;
    // The present war is stopped before the next raid is requested. m_deployBlocked stays set on
    // this path; only cancelling or giving up lifts it here.
    troopsLayer().warStop();
    AIFactory::getInstance()->swift2war(WarType::Raid, "");
}

void FightingInterface::searchCancelCallback() {
    m_searching = troopsLayer().m_deployBlocked = false;
    m_troopBar->active();
}
