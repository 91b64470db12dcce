/*
 * Runs the commands on a selected building: information, upgrade, finishing at once, cancelling,
 * selling, collecting and clearing. Except for ObstaclesMoveOff, a handler starts with
 * acceptClick, which refuses hasty clicks and buildings that are gone. Commands that move money
 * ask first, and the answer goes to a static callBack with the unit id, which finds the building
 * again and checks it, since the game runs on while the dialog is open. Refunds for the question
 * and for the payment come from the same functions, worked out each time from the building as it
 * then is.
 */
#include "ui/commands/BuildingCommands.h"

#include "army/UpgradePanel.h"
#include "data/rules/FormulaUtil.h"
#include "data/rules/StringUtil.h"
#include "data/tables/Infos.h"
#include "net/DataInteraction.h"
#include "net/Database.h"
#include "pub/AudioUtils.h"
#include "pub/Util.h"
#include "scene/BaseMapLayer.h"
#include "scene/TextLabelLayer.h"
#include "social/BeginnerGuider.h"
#include "ui/ResourceUsingForm.h"
#include "ui/Ui.h"
#include "ui/commands/MenuSet.h"
#include "units/Surroundings.h"
#include "units/buildings/EconomicBuilding.h"
#include "units/buildings/Obstacles.h"

namespace {

constexpr int kDimmed = 50;
constexpr int kLastHintedTownLevel = 5;
constexpr int kHintRingTag = 18;

struct Refund {
    int resourceType;
    int amount;
};

// A site keeps its old level until the work ends, so this is also the row that the running work
// was charged from: level 3 on its way to 4 gives row 4, and a first construction, at level 0,
// gives row 1.
const buildingModelData& nextLevelOf(const Building& building) {
    return infos().buildingsInfo->getBuildingModelData(building.getCode(), building.getLv() + 1);
}

// Clearing an obstacle is priced by its own row, as there is no next level to reach. The half is
// rounded down: a cost of 1001 gives back 500.
Refund cancelRefund(const Building& building) {
    const bool obstacle = Const::isObstaclesBuilding(building.getCode());
    const buildingModelData& paid = obstacle ? building.getModel() : nextLevelOf(building);
    return {paid.buildResource, paid.buildCost / 2};
}

// Traps have a table of their own, so their row is looked up there instead of being taken from the
// model. The fraction is cut off: a cost of 25 at a rate of 0.5 gives 12.
Refund saleRefund(const Building& building) {
    const int code = building.getCode();
    const auto share = [code](const auto& row) {
        return Refund{row.buildResource,
                      static_cast<int>(static_cast<float>(row.buildCost) * FormulaUtil::getSellRate(code))};
    };
    if (!Const::isTrapsBuilding(code)) return share(building.getModel());
    return share(infos().onceBuildingsInfo->getOnceBuildingModelData(code, building.getLv()));
}

void pay(const Refund& refund) {
    ResourceUsingForm::getInstance()->addResource(refund.resourceType, refund.amount);
}

void confirmRefund(const Refund& refund, std::string_view title, std::string_view question, const Callback& goOn) {
    ResourceUsingForm::getInstance()->askBeforeGivingBack(refund.resourceType, refund.amount, title, question, goOn);
}

// Both callers work out the refund before they come here, so nothing they do afterwards depends on
// the building. The uid, too, is read before removeAi gets the pointer.
void takeOffMap(Building* building) {
    Database::getInstance()->forgetBuilding(building->getUid());
    troopsLayer().removeAi(building, true);
    refreshTownLayout();
    mainScene().m_textLabelLayer->clearTipText();
    mainScene().m_baseMapLayer->hideScrop(true);
}

}  // namespace

bool Infomation::init(int buildingTag) {
    return CommonMenu::init(buildingTag, {Face::Plain, "Interface_button_info.png", "btn.info"},
                            {this, &Infomation::showForm});
}

void Infomation::showForm() {
    if (!acceptClick()) return;
    Navigator::show(make<InfoPanel>(m_buildingTag));
    if (vars().m_flagBeginner) BeginnerGuider::getInstance()->showTaskStartGuiderView();
}

// The building must be on the map and have a next level, since its row is read here without a
// check.
bool Upgrade::init(int buildingTag) {
    const Building& subject = *findBuilding(buildingTag);
    const char* caption = subject.getCode() == Code::WomanHouse ? "btn.upgrade.wk" : "btn.upgrade";
    CommonMenu::init(buildingTag, {Face::Up, "Interface_button_upgrade.png", caption}, {this, &Upgrade::showForm});
    showPrice(nextLevelOf(subject).buildResource, nextLevelOf(subject).buildCost);
    return true;
}

// The guide moves on only for a beginner who opens the town hall's panel; for other buildings the
// panel just opens, with the pointer passed on if this button carried it.
void Upgrade::showForm() {
    const Building* subject = acceptClick();
    if (!subject) return;
    auto* panel = make<UpgradePanel>(m_buildingTag);
    if (hasGuidePointer()) panel->guide(m_guideCode);
    Navigator::show(panel);
    if (!vars().m_flagBeginner || subject->getCode() != Code::TownHall) return;
    panel->m_beginnerGuiderId = GuideId::kUpgrade;
    BeginnerGuider::getInstance()->showNextGuiderView();
}

bool FinishNow::init(int buildingTag) {
    CommonMenu::init(buildingTag, {Face::Make, "com_gold_opt.png", "btn.finish"}, {this, &FinishNow::doit});
    costChange();
    // The price falls with the time left, so it is worked out once now, to have one at once, and
    // then every 2 seconds.
    schedule(&FinishNow::costChange, 2);
    // Town hall level 5 still gets the ring, level 6 does not. The same number serves as the
    // ring's z order and its tag.
    if (vars().m_townHallLevel <= kLastHintedTownLevel) addRing(m_background, kHintRingTag, kHintRingTag);
    return true;
}

// The timer may fire after the building has left the map; the last price then stays.
void FinishNow::costChange() {
    if (building()) showPrice(ResourceType::Yuanbao, FormulaUtil::time2Yuanbao(building()->getUpgradeFinishedTime()));
}

// The price is worked out anew from the time left, because the one on the button can be 2 seconds
// old. The same figure goes into the question, the charge and the callback, so a later refund
// matches what was paid even though the countdown runs on.
void FinishNow::doit() {
    const Building* site = acceptClick();
    if (!site || site->getUpgradeFinishedTime() <= 0) return;
    const int price = FormulaUtil::time2Yuanbao(site->getUpgradeFinishedTime());
    ResourceUsingForm::getInstance()->useYuanbaoWithConfirm(
        tr("btn.finish"), tr("com.confirm.to.speed", price, Util::aiCode2Name(site->getCode())), price,
        Callback::unbound([tag = m_buildingTag, price] { callBack(tag, price); }));
}

// The work may have ended while the dialog was open. Then, or if the building's state changed
// within the current server second, the yuanbao just paid goes back in full and nothing is
// finished.
void FinishNow::callBack(int buildingTag, int paid) {
    Building* site = findBuilding(buildingTag);
    if (site && site->getUpgradeFinishedTime() > 0 &&
        site->getDto().stateTime != StringUtil::getSecondsServerCurrentTime()) {
        Util::finishedAtOnce(site);
        AudioUtils::playSound(Sound::kFinishNow);
    } else {
        Log::write("click to frequce ,all ready finish Yuanbao={} ", paid);
        pay({ResourceType::Yuanbao, paid});
    }
}

bool Cancel::init(int buildingTag) {
    return CommonMenu::init(buildingTag, {Face::Up, "Interface_button_cancel.png", "btn.cancel"}, {this, &Cancel::ask});
}

// The dialog check comes before acceptClick, so a click refused for an open dialog neither clicks
// nor starts the two-second rest.
void Cancel::ask() {
    if (Navigator::hasValidateBoxing()) return;
    const Building* site = acceptClick();
    if (!site) return;
    confirmRefund(cancelRefund(*site), tr("info.cancel.title"), tr("info.cancel.check"),
                  Callback::unbound([tag = m_buildingTag] { callBack(tag); }));
}

void Cancel::callBack(int buildingTag) {
    Navigator::closeAll();
    Building* site = findBuilding(buildingTag);
    if (!site) return;
    // The server ends work on time, whether or not the countdown has caught up with the clock.
    if (site->getUpgradeFinishedTime() <= 0 || site->hasWorkEnded()) return ui::toast(tr("building.allready.finish"));

    // The building's data must hold the stopped state before it is copied to the database record,
    // or the record would still show the work as running.
    site->stopWork();
    site->getDto().stateTime = StringUtil::getSecondsServerCurrentTime();
    site->getDto().underConstruction = 0;
    Util::sycnBuildingDto2DataBaseDto(site);
    MenuSet::getInstance()->close();

    // Cancelling leaves the level as it was, so this gives the same sum that the question named.
    // It has to come before takeOffMap, while the building can still be read.
    const Refund refund = cancelRefund(*site);
    if (Const::isObstaclesBuilding(site->getCode())) {
        DataInteraction::getInstance()->cancelDestroyObstacles(site->getUid());
    } else {
        DataInteraction::getInstance()->cancelUpgradingBuilding(site->getUid());
        // Level 0 means a first construction, which leaves nothing behind when stopped. An upgrade
        // from 3 to 4 just stays a level 3 building.
        if (site->getLv() == 0) takeOffMap(site);
    }
    pay(refund);
}

bool Sell::init(int buildingTag) {
    return CommonMenu::init(buildingTag, {Face::Up, "Interface_button_sell.png", "btn.sell"}, {this, &Sell::ask});
}

// The question names the sum and the resource, but only the unit id is carried to the answer.
void Sell::ask() {
    const Building* goods = acceptClick();
    if (!goods) return;
    const Refund refund = saleRefund(*goods);
    confirmRefund(
        refund, tr("com.are.you.sure"),
        tr("sell.or.not", Util::aiCode2Name(goods->getCode()), refund.amount, Util::resCode2words(refund.resourceType)),
        Callback::unbound([tag = m_buildingTag] { callBack(tag); }));
}

// The refund is read from the building, so paying must come before takeOffMap.
void Sell::callBack(int buildingTag) {
    Navigator::closeAll();
    Building* goods = findBuilding(buildingTag);
    if (!goods) return Log::line("ERROR b Sell::callBack");
    DataInteraction::getInstance()->sellBuilding(goods->getUid());
    pay(saleRefund(*goods));
    takeOffMap(goods);
    MenuSet::getInstance()->closeAtOnce();
}

// The tag must belong to a mine or a farm, as the cast is not checked. With nothing to collect the
// button only rests dimmed; it still takes clicks.
bool CollectRes::init(int buildingTag) {
    auto& producer = static_cast<EconomicBuilding&>(*findBuilding(buildingTag));
    const char* icon = producer.getCode() == Code::Farm ? "com_food_opt.png" : "com_silver_opt.png";
    if (producer.workOutRes() <= 0) m_restingOpacity = kDimmed;
    return CommonMenu::init(buildingTag, {Face::Make, icon, "btn.collect"}, {this, &CollectRes::collect});
}

void CollectRes::collect() {
    auto* producer = static_cast<EconomicBuilding*>(acceptClick());
    if (!producer) return;
    setOpacity(kDimmed);
    producer->collect();
}

// The click goes straight to the obstacle, not to a handler of this button, so acceptClick's rest
// and sound play no part. The price is from the obstacle's own row, the one that cancelRefund
// halves.
bool ObstaclesMoveOff::init(int buildingTag) {
    auto* obstacle = static_cast<Obstacles*>(findBuilding(buildingTag));
    // A treasure chest is opened, where a tree or a rock is cleared.
    const char* caption = obstacle->getCode() == Code::TreasureObstacle ? "btn.remove.chest" : "btn.remove";
    CommonMenu::init(buildingTag, {Face::Up, "Interface_button_sell.png", caption},
                     {obstacle, &Obstacles::moveOffStart});
    showPrice(obstacle->getModel().buildResource, obstacle->getModel().buildCost);
    return true;
}
