/*
 * Runs a producer of food or silver: it works out the produce since the last count, shows a bubble
 * when there is enough, and moves it to the player on a tap. resGenLoop drives the bubble, while
 * taps pass through collect to takeProduce and deliver. The amount always builds on two values,
 * the leftover in stored() and the start time in m_lastCollect, so they must change together.
 * deliver credits the player at once and then sends the request; the reply sets the start time
 * again.
 */
#include "units/buildings/EconomicBuilding.h"

#include "data/rules/Conf.h"
#include "data/rules/Production.h"
#include "data/rules/ResourceType.h"
#include "data/rules/StringUtil.h"
#include "data/tables/VIPInfo.h"
#include "net/DataInteraction.h"
#include "net/Database.h"
#include "pub/Ledger.h"
#include "pub/TouchPriority.h"
#include "pub/Util.h"
#include "scene/Navigator.h"
#include "scene/TopLayer.h"
#include "social/BeginnerGuider.h"
#include "ui/ResourceUsingForm.h"
#include "ui/commands/BuildingCommands.h"
#include "ui/commands/MenuSet.h"
#include "units/AIUtil.h"
#include "units/EffectUtil.h"
#include "units/GuideTask.h"
#include "units/Surroundings.h"

namespace {

constexpr int kBubbleZ = 1000;
constexpr int kWarningBackTag = 20;
constexpr int kWarningFrontTag = 21;
constexpr int kPlainPlateTag = 22;
constexpr int kBubbleRestMs = 10000;
// A last collect this long ago makes a new producer start full.
constexpr int kLongAgo = 1000;
constexpr int MIN_PARTICLES = 4;
constexpr int MAX_PARTICLES = 20;

void advanceGuideAfterCollecting() {
    // The next guide step is brought up but kept hidden, and the top layer follows one second
    // later.
    BeginnerGuider::getInstance()->showNextGuiderView();
    BeginnerGuider::getInstance()->setGuiderViewVisible(false);
    TopLayer* top = mainScene().m_topLayer;
    top->runAction(act::sequence(act::delay(1), act::call([top] { top->showAfterTheFarmGainNewBuildingShowLayer(); })));
}

}  // namespace

bool EconomicBuilding::init(int code, int level, const std::string& bubblePicture) {
    if (!StorageBuilding::init(code, level, 3)) return false;
    // In battle there is neither a bubble nor a tick, which is why hideBubble and showDelivery
    // test m_bubble.
    if (troopsLayer().m_inWar) return true;
    genResource(bubblePicture);
    schedule(&EconomicBuilding::resGenLoop, Timing{.interval = 4, .delay = 0.5f});
    return true;
}

void EconomicBuilding::genResource(const std::string& picture) {
    auto* plain = Sprite::create("Interface_air bubble_share.png");
    m_bubble = place(Button::create(plain->getContentSize()), {.at = {0, 80}, .z = kBubbleZ});
    // The plates are stacked by z: the warning back, the resource picture, the plain plate and the
    // warning front. showBubble switches between the plain plate and the warning pair by their
    // tags.
    const auto addPlate = [this](Sprite* plate, float inset, int z, int tag) {
        m_bubble->place(plate, {.at = {inset, inset}, .anchor = Anchor::BottomLeft, .z = z, .tag = tag});
    };
    addPlate(Sprite::create("Interface_air bubble_share2.png"), 2.5f, 0, kWarningBackTag);
    addPlate(Sprite::create(picture), 0, 1, kNoTag);
    addPlate(plain, 0, 2, kPlainPlateTag);
    addPlate(Sprite::create("Interface_air bubble_share3.png"), -4, 3, kWarningFrontTag);

    m_bubble->on(Button::Event::TouchDown, {this, [this] { collect(); }});
    m_bubble->setTouchPriority(TouchPriority::kCollectBubble);
    m_bubble->runAction(act::forever(act::sequence(act::moveTo(2, {0, 96}), act::moveTo(2, {0, 80}))));
    hideBubble();
}

void EconomicBuilding::showBubble(bool overflowing) {
    m_bubble->getChildByTag(kWarningBackTag)->setVisible(overflowing);
    m_bubble->getChildByTag(kWarningFrontTag)->setVisible(overflowing);
    m_bubble->getChildByTag(kPlainPlateTag)->setVisible(!overflowing);
    m_bubble->setVisible(true);
}

void EconomicBuilding::hideBubble() {
    if (m_bubble) m_bubble->setVisible(false);
}

// Zero means that the time has not been read yet, so the first call takes it from the building's
// record.
int EconomicBuilding::lastCollect() {
    if (m_lastCollect == 0) m_lastCollect = m_dto.lastActionTime;
    return m_lastCollect;
}

void EconomicBuilding::countFrom(int time) {
    m_lastCollect = time;
    sycnBuildingDto2DataBaseDtoActimTime();
}

// Writes the start time and the leftover to the database record as well. Set stored() before
// calling this, or the record keeps the old amount.
void EconomicBuilding::sycnBuildingDto2DataBaseDtoActimTime() {
    m_dto.lastActionTime = m_lastCollect;
    _BuildingDtoData* record = Database::getInstance()->findBuilding(m_dto.uid);
    if (!record) return;
    record->lastActionTime = m_lastCollect;
    (m_code == Code::Farm ? record->foodStorage : record->silverStorage) = stored();
}

int EconomicBuilding::workOutRes() {
    // During an upgrade no seconds count, so only what is already stored can be ready.
    const bool resting = getUpgradeFinishedTime() > 0;
    const int64_t seconds = resting ? 0 : int64_t{StringUtil::getSecondsServerCurrentTime()} - lastCollect();
    const float speed = Util::getVipResOutputSpeedXbyType(m_code == Code::Farm ? VipOutput::Food : VipOutput::Silver);
    return Production::amountReady(seconds, m_model.resourcePerHour, speed, stored(), m_model.resourceMax);
}

// Folds the produce so far into the leftover. countFrom has to follow, or the same seconds would
// be counted again on top of it.
void EconomicBuilding::setStorage() {
    stored() = workOutRes();
}

int EconomicBuilding::roomInStorages() const {
    if (m_code == Code::Farm)
        return Util::getTotalStroageAmount(Code::FoodStorage, ResourceType::Food) - playerDto().m_food;
    return Util::getTotalStroageAmount(Code::SilverStorage, ResourceType::Silver) - playerDto().m_silver;
}

void EconomicBuilding::resGenLoop() {
    if (m_level == 0 || isPlacingNew() || m_dto.uid == 0 || isVisiting()) return hideBubble();
    // Moving the start forward on each tick keeps the time of the upgrade from counting as
    // production.
    if (getUpgradeFinishedTime() > 0) return countFrom(StringUtil::getSecondsServerCurrentTime());
    const bool tapped = m_lastCollectTap > 0;
    if (tapped && Util::millisecondNow() - m_lastCollectTap < kBubbleRestMs) return;

    const int amount = workOutRes();
    const int room = roomInStorages();
    setCollectButtonLit(amount > 0);
    // A collect that found no room keeps the bubble away through m_storageFull. Full storages
    // alone hide it only after an earlier collect; before that it appears with the warning plates,
    // as it does for an amount of 300 with room for 200.
    if (m_storageFull || amount < m_model.resourceIconLimit || (room == 0 && tapped)) return hideBubble();
    showBubble(amount > room);
    refreshContainerImg();
}

bool EconomicBuilding::onTouchBegan(const Touch& touch) {
    // A tap that collects ends here, so it does not also count as a touch on the building. If
    // collect declines, the touch goes on as usual.
    if (isBubbleShown() && isClickOK(touch) && collect()) return false;
    return StorageBuilding::onTouchBegan(touch);
}

bool EconomicBuilding::collect() {
    if (guideHoldsScreen()) return false;
    if (vars().m_flagBeginner && m_code == Code::SilverMine && vars().m_currentTask == GuideTask::kCollectSilver) {
        advanceGuideAfterCollecting();
    }
    if (vars().isBuildingLocked() || !Navigator::panels().empty()) return false;
    return takeProduce();
}

// Takes what fits and leaves the rest: with 500 ready and room for 200, 200 are delivered and 300
// stay. With no room the leftover and the start time are untouched, so nothing is lost. The result
// is true even then, because the tap has been answered with a warning; it is false only when
// nothing was ready.
bool EconomicBuilding::takeProduce() {
    const bool farm = m_code == Code::Farm;
    const int amount = workOutRes();
    Ledger::earned(farm ? ResourceType::Food : ResourceType::Silver, amount, "foodSilver.buildingsOutput");
    hideBubble();
    if (amount <= 0) return false;

    const int taken = std::min(amount, roomInStorages());
    if (taken > 0) {
        deliver(taken, amount - taken);
    } else {
        m_storageFull = true;
        TopLayer::warnYou(tr(farm ? "storage.not.enough.food" : "storage.not.enough.silver"));
    }
    setCollectButtonLit(taken <= 0);
    return true;
}

void EconomicBuilding::deliver(int taken, int left) {
    // Both fields are cleared and then the one in use gets the leftover. This comes before
    // countFrom, which copies stored() to the database record.
    m_dto.silverStorage = m_dto.foodStorage = 0;
    stored() = left;
    m_lastCollectTap = Util::millisecondNow();
    countFrom(StringUtil::getSecondsServerCurrentTime());
    ResourceUsingForm::getInstance()->addResource(m_model.producesResource, taken);
    // The values are captured by copy because the request may go out later, once the payments are
    // through.
    ResourceUsingForm::getInstance()->sendAfterPayments(
        [uid = m_dto.uid, taken, replied = Callback::taking<int>(this, &EconomicBuilding::collectOK)] {
            DataInteraction::getInstance()->collectResource(uid, taken, replied);
        });
    showDelivery(taken);
    refreshContainerImg();
}

void EconomicBuilding::collectOK(const int& lastActionTime) {
    countFrom(lastActionTime);
}

void EconomicBuilding::showDelivery(int taken) {
    // The number of icons follows the share of the capacity: 500 of 1000 gives 10, while 100 gives
    // 2 and is raised to 4. The product is taken in 64 bits because an int would overflow above
    // about 107 million.
    const auto share = static_cast<int>(int64_t{taken} * MAX_PARTICLES / m_model.resourceMax);
    Node* icons = EffectUtil::newCollectResParticle(std::max(MIN_PARTICLES, share), getResourceType());
    place(icons, {.at = {-icons->width() / 2, m_bubble ? m_bubble->getPositionY() : 0}, .z = kBubbleZ + 1});
    place(AIUtil::flyNum(taken, getResourceType()), {.at = {0, 220}, .z = kBubbleZ + 2});
}

// Null when the open menu has no collect button for this building; setCollectButtonLit then does
// nothing.
CommonMenu* EconomicBuilding::getCollect() const {
    for (CommonMenu* button : MenuSet::getInstance()->m_buttons) {
        if (dynamic_cast<CollectRes*>(button) && button->getBuildingTag() == m_aiId) return button;
    }
    return nullptr;
}

void EconomicBuilding::setCollectButtonLit(bool lit) {
    if (CommonMenu* button = getCollect()) button->setOpacity(lit ? 255 : 50);
}

MenuButtons EconomicBuilding::genMenuBtns() {
    MenuButtons buttons = StorageBuilding::genMenuBtns();
    if (!isVisiting() && getUpgradeFinishedTime() == 0) buttons.push_back(make<CollectRes>(m_aiId));
    return buttons;
}

void EconomicBuilding::setMeVisible(bool visible) {
    StorageBuilding::setMeVisible(visible);
    // The next tick brings the bubble back if there is something to collect.
    if (!visible) hideBubble();
}

void EconomicBuilding::setUpgradeFinishedTime(int seconds) {
    const bool wasWorking = getUpgradeFinishedTime() > 0;
    // A producer that has not counted yet is only resuming an upgrade, whose produce was taken when it began.
    const bool starts = seconds > 0 && !wasWorking && m_level > 0 && m_lastCollect > 0;
    if (starts) {
        // The upgrade panel is still closing, so the guards of a tap do not apply. What finds no room is kept.
        takeProduce();
        setStorage();
    }
    if (starts || wasWorking) countFrom(StringUtil::getSecondsServerCurrentTime());
    StorageBuilding::setUpgradeFinishedTime(seconds);
}

void EconomicBuilding::updateOK(Node* sender) {
    // Work that ended while the town was not watched, the device asleep or the game away, has produced since its end.
    const int now = StringUtil::getSecondsServerCurrentTime();
    // Read before the base call, which may change the record. With now at 5000 and the work ended
    // at 4400, 600 seconds of produce are already due; an end that lies ahead is cut to now.
    const int ended = m_dto.underConstruction == 1 && m_dto.stateTime > 0 ? std::min(m_dto.stateTime, now) : now;
    StorageBuilding::updateOK(sender);
    countFrom(m_level == 1 ? kLongAgo : ended);
    // A finished upgrade lets the bubble appear again after a collect that found the storages
    // full.
    m_storageFull = false;
}
