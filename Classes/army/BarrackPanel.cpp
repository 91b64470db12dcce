/*
 * Gives the queue window the barracks' answers: what is offered, what is queued, what still has
 * room and when the queue may be finished at once. The queue itself lives in Barrack, and
 * sendSoldier is called before a shortfall is bought, on closing and on leaving the scene while
 * still bound. While the beginner flag is set, ordering, removing, finishing and closing follow
 * narrower rules, and two flags keep the guide from being moved on twice by the same window.
 */
#include "army/BarrackPanel.h"

#include <algorithm>

#include "army/SoldierInfoPanel.h"
#include "data/rules/ArmySpace.h"
#include "data/rules/GuideAllowance.h"
#include "net/Database.h"
#include "scene/TopLayer.h"
#include "social/AchievementChangeSence.h"
#include "social/BeginnerGuider.h"
#include "social/NewGuideTouchHandle.h"
#include "ui/MainUILayer.h"
#include "ui/Ui.h"
#include "units/Surroundings.h"
#include "units/buildings/Barrack.h"

namespace {

constexpr int kPerRow = 5;
constexpr float kMargin = 86;

bool isGuided() {
    return vars().m_flagBeginner;
}

int armySpace() {
    return troopsLayer().getNowSoldierSpace();
}

int campSpace() {
    return troopsLayer().getMaxSoldierSpace();
}

bool isOnControl(const Node* node, Vec2 location) {
    // A hidden node rules out its whole subtree, so this comes before the search of the children.
    // The search goes down through plain nodes and ends at a Button.
    if (!node->isVisible()) return false;
    if (dynamic_cast<const Button*>(node)) return node->containsWorldPoint(location);
    return std::ranges::any_of(node->getChildren(), [&](const Node* child) { return isOnControl(child, location); });
}

}  // namespace

bool BarrackPanel::init(int buildingTag) {
    m_barrack = bindTo<Barrack>(buildingTag);
    if (!m_barrack) return false;
    if (isGuided()) GuideAllowance::topUp(playerDto().m_silver, playerDto().m_food);
    m_armyLine = place(ui::plain("", 22, kDimCaption), {.at = {48, 402}, .anchor = Anchor::Left});
    m_stoppedLabel = place(ui::label(tr("barrack.stop"), {.color = {255, 120, 96}}), {.at = {585, 416}, .z = 2});
    build(m_barrack, {.upgradingKey = "barrack.upgrading",
                      .spendingEvent = "统计粮食",
                      .finishNowKey = "yuanbao.onekeyCompleteTrainingSoldier",
                      .queueRight = 650,
                      .queueGap = 14,
                      .repeatSeconds = 0.02f,
                      .holdsQueueIcons = true});
    // The wanted soldier is left in a static by whoever opened the window; a code that is no small
    // soldier means there is nobody to point at.
    if (const int wanted = AchievementChangeSence::m_trainSoilderCode; Const::isSmallSoldier(wanted)) guide(wanted);
    return true;
}

const std::vector<ValuePair>& BarrackPanel::reloadOffers() {
    // The list is refreshed first because the caller gets a reference to the barracks' own vector,
    // not a copy.
    m_barrack->refreshSoldierQueue();
    return m_barrack->m_canTrainSoldiers;
}

Vec2 BarrackPanel::buttonPosition(int index, Size size) const {
    // With a width of 872 and tiles 120 wide the step is (872 - 172 - 120) / 4 = 145, so index 7
    // goes to column 2 of the lower row, with its left edge at 86 + 290 = 376. Two rows of five
    // give room for ten tiles.
    const float step = (width() - 2 * kMargin - size.width) / (kPerRow - 1);
    return Vec2(kMargin + index % kPerRow * step, index < kPerRow ? 232 : 78) + size.centre();
}

std::vector<ValuePair> BarrackPanel::queue() const {
    return m_barrack->m_trainQueue;
}

int BarrackPanel::queueSeconds() const {
    return m_barrack->m_trainLeftTime;
}

int BarrackPanel::shownCount(int code) const {
    // Space is turned into heads: 20 places taken by soldiers of 5 places each are 4 soldiers. The
    // lower bound of 1 guards against a row with no housing space.
    return troopsLayer().getNowSoldierSpaceByCode(code) / std::max(1, Barrack::playerRow(code).housingSpace);
}

bool BarrackPanel::hasRoomFor(int code) const {
    // Room is measured against the capacity of this barracks, not the camps, so a queue can be
    // accepted that canFinishNow later refuses.
    return ArmySpace::queueTakes(m_barrack->getCurrentTrainingSpace(), Barrack::playerRow(code).housingSpace,
                                 m_barrack->getCapacity());
}

std::string BarrackPanel::prompt() const {
    return tr(armySpace() < campSpace() ? "barrack.promptCanTrainSolider" : "barrack.promptDrillgroundFull");
}

void BarrackPanel::refreshDetails() {
    setTitle(tr("barrack.barrackInfo", m_barrack->getCurrentTrainingSpace(), m_barrack->getCapacity()));
    m_armyLine->setText(tr("barrack.drillGroundInfo", armySpace(), campSpace()));
    // A stopped barracks with an empty queue shows no warning, as nobody is waiting.
    m_stoppedLabel->setVisible(m_barrack->m_stopFlag && !m_barrack->m_trainQueue.empty());
}

Node* BarrackPanel::makeCard(int code, int level) const {
    return SoldierInfoPanel::create(code, level);
}

bool BarrackPanel::canFinishNow() const {
    // The guide goes by the number of beginner orders; otherwise the army, the space in training
    // and the camps' space decide.
    if (isGuided()) return m_barrack->m_beginnerTrainCount >= Barrack::kGuideArmySpace;
    return ArmySpace::campsHold(armySpace(), m_barrack->getCurrentTrainingSpace(), campSpace());
}

void BarrackPanel::countdownAndLeftTimeUpdate() {
    QueueWindow::countdownAndLeftTimeUpdate();
    // The base class runs first and can leave the window without a finish button, so the pointer
    // is tested after that call.
    if (!finishButton()) return;
    greyFinishButton(!canFinishNow());
    // The exchange stands last so that the flag is set only when the other two conditions hold;
    // the pointer is then shown once per window.
    if (isGuided() && canFinishNow() && !std::exchange(m_guidePointerShown, true)) pointAtFinishButton();
}

// Greyed as the other buttons are, under a grey face with its yuanbao dimmed: drawn grey, the yuanbao would read as a
// silver ingot.
void BarrackPanel::greyFinishButton(bool grey) {
    SimpleButton* button = finishButton();
    // This check protects the saved colour as well as saving work: greying a button that is
    // already grey would store the dimmed colour as the payable one.
    if (CommponentGen::buttonStatus(button) == grey) return;
    auto* amount = button->getChildByTag<StrokeLabel>(ButtonTag::kLabel);
    if (grey) {
        m_payableAmountColour = amount->getColor();
        return CommponentGen::changeGray(button);
    }
    CommponentGen::changeNormal(button);
    // The colour is put back last, so that it holds whatever changeNormal did to the label.
    amount->setFontColor(m_payableAmountColour);
}

// The pointer goes with the button when the queue runs out.
void BarrackPanel::pointAtFinishButton() {
    BeginnerGuider::getInstance()->removeGuiderView();
    Node* button = finishButton();
    button->place(NewGuideTouchHandle::create(),
                  {.at = {button->width() / 2, button->height()}, .anchor = Anchor::Bottom, .z = 100});
    TopLayer::get()->removeAllWarns();
}

void BarrackPanel::soldierFinished() {
    // The exchange comes last here too: the guide moves on once, at the first call that finds the
    // army large enough, and later soldiers do not move it again.
    if (!isGuided() || armySpace() < Barrack::kGuideArmySpace || std::exchange(m_guideAdvanced, true)) return;
    TopLayer::get()->removeAllWarns();
    BeginnerGuider::getInstance()->showNextGuiderView();
}

bool BarrackPanel::handleSoldierTouch(int index) {
    // In the guide only the first tile takes orders, and only until enough soldiers have been
    // ordered.
    if (isGuided() && (index > 0 || m_barrack->m_beginnerTrainCount >= Barrack::kGuideArmySpace)) return false;
    return QueueWindow::handleSoldierTouch(index);
}

void BarrackPanel::handleTrainSoldierTouch(size_t position) {
    if (!isGuided()) m_barrack->removeOne(position);
}

void BarrackPanel::tellNoRoom() const {
    ui::toast(tr("barrack.promptSpaceIsNotEnough"));
}

Callback BarrackPanel::whenPaid() {
    // The callback is tied to the barracks instead of this window, so the order is carried out by
    // the object that owns the queue.
    return {m_barrack, &Barrack::doHandleSoldierTouch};
}

// The server must have charged for the earlier soldiers before it sells the food for the next.
void BarrackPanel::beforeShortfall() {
    m_barrack->sendSoldier();
}

void BarrackPanel::finishNow() {
    if (!canFinishNow()) return ui::toast(tr("barrack.promptDrillSpaceIsNotEnough"));
    QueueWindow::finishNow();
}

void BarrackPanel::finishAll() {
    m_barrack->finishAll();
    // Finishing at once must also check the guide, and does so after the soldiers are done so that
    // the army's new size counts.
    soldierFinished();
}

void BarrackPanel::close() {
    if (!isBound()) return QueueWindow::close();
    // The orders go out while the barracks is still bound, even if the guide then keeps the window
    // open.
    m_barrack->sendSoldier();
    Barrack::refreshAllBarrackStatus();
    if (!isGuided()) return QueueWindow::close();
    if (armySpace() < Barrack::kGuideArmySpace) return ui::toast(tr("barrack.pleaseWaitAMoment"));
    // The guided path does not go through the base class's close, so it has to end the binding
    // itself.
    unbind();
    dismiss();
    BeginnerGuider::getInstance()->showNextTaskGuiderView();
    TopLayer::get()->showDongzhuoAppearLayer();
}

// Quick taps all count here. The HUD's buttons would hear a touch before a multi-touch listener does, so a touch on one
// of them gets through only to a control that lies above it.
MenuBase::TouchRule BarrackPanel::ruleFor(const Touch& touch) {
    // A card, another panel on top or one of this window's own controls under the finger counts as
    // cover, and a covered touch is let through.
    const bool covered = card() || Navigator::panels().back() != this || isOnControl(this, touch.location);
    return !covered && mainScene().mainUI()->touchInsideButtons(touch) ? TouchRule::Swallow : TouchRule::LetThrough;
}

void BarrackPanel::onEnter() {
    listenToMultiTouch(TouchPriority::kPanel);
}

void BarrackPanel::onExit() {
    // This must come before the base class's onExit, which ends the binding. After a normal close
    // the window is no longer bound, so the orders are not sent a second time.
    if (isBound()) m_barrack->sendSoldier();
    // Without this the next barracks window would point at the same soldier again.
    AchievementChangeSence::m_trainSoilderCode = 0;
    QueueWindow::onExit();
}

void BarrackPanel::onTouchesBegan(std::span<const Touch> touches) {
    // Each finger is followed as a press of its own, so the touches of one event are passed on one
    // by one.
    for (const Touch& touch : touches) beginPress(touch);
}

void BarrackPanel::onTouchesMoved(std::span<const Touch> touches) {
    for (const Touch& touch : touches) movePress(touch);
}

void BarrackPanel::onTouchesEnded(std::span<const Touch> touches) {
    for (const Touch& touch : touches) endPress(touch);
}

void BarrackPanel::onTouchesCancelled(std::span<const Touch> touches) {
    for (const Touch& touch : touches) cancelPress(touch.id);
}
