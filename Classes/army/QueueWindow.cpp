/*
 * Draws a training building's window and carries out the orders given in it. build() lays out the
 * fixed parts and starts a refresh that runs each second. Offers and queue come from the
 * subclass's virtuals, so this code knows neither soldiers nor spells. An offer's index is also
 * its button's tag, which ties m_offers, the touch code and the unlock box together. An order runs
 * from handleSoldierTouch() through payAndOrder() to the callback of whenPaid(). Methods reached
 * by timer or touch check isBound() first, because m_trainer holds only while the building is
 * bound.
 */
#include "army/QueueWindow.h"

#include <algorithm>

#include "army/Arm.h"
#include "army/ArmTrain.h"
#include "army/CountdownProgress.h"
#include "army/PveQuickJumpBox.h"
#include "data/rules/FormulaUtil.h"
#include "data/rules/StringUtil.h"
#include "platform/sdk/Analytics.h"
#include "pub/Util.h"
#include "scene/MenuLayer.h"
#include "ui/ResourceUsingForm.h"
#include "ui/Ui.h"
#include "units/Surroundings.h"
#include "units/buildings/TrainingBuilding.h"

namespace {

constexpr size_t kQueueIcons = 4;
// Button tags are offer indexes counted from 0, so offers must stay below index 10 or their tags
// would run into those of the icons.
constexpr int kFirstIconTag = 10;
// Indexes 0 to 4 count as the upper row.
constexpr int kUpperRow = 5;
constexpr float kCountdownX = 798;

}  // namespace

void QueueWindow::build(TrainingBuilding* building, const Style& style) {
    m_trainer = building;
    m_style = style;
    place(ui::slice("soldierInfoBg1.png", {904, 170}), {.at = {480, 465}, .z = -1});
    m_prompt = place(ui::plain("", 20), {.at = {480, 50}});
    m_prompt->setMaxWidth(820);
    addArrows();
    // Ends in a refresh() that writes to m_prompt, so the prompt has to exist by now.
    initSoldierUI();
    // Other barracks fill the camps too, and the farms bring food.
    schedule(&QueueWindow::refresh, 1);
}

void QueueWindow::addArrows() {
    if (troopsLayer().getBarracksAndSpells().size() < 2) return;
    for (const int step : {-1, 1}) {
        auto* arrow = ui::picture("camp_button_left.png");
        // The picture is drawn for the left: step -1 gives scale 1, step 1 gives -1 and mirrors
        // it. The flip stays on the inner picture, so the holder that becomes the button keeps its
        // normal scale.
        arrow->setScaleX(-step);
        auto* look = ui::holding(Node::create(arrow->getContentSize()), arrow);
        place(ui::button(look, {this, [this, step] { switchBuilding(step); }}),
              {.at = {480 + step * 432, 320}, .tag = step < 0 ? TrainingTag::kLeftArrow : TrainingTag::kRightArrow});
    }
}

// Replaces this window by that of the neighbour, wrapping round at both ends. Adding count keeps
// the remainder from going negative: with three buildings, index 0 and step -1 give (0 - 1 + 3) %
// 3 = 2.
void QueueWindow::switchBuilding(int step) {
    if (!isBound()) return;
    const auto buildings = troopsLayer().getBarracksAndSpells();
    const auto count = std::ssize(buildings);
    const auto index = std::ranges::find(buildings, m_trainer) - buildings.begin();
    // The list and the index are taken before this, while m_trainer is still bound. If the window
    // does not start closing, no second one is opened.
    close();
    if (!isClosing()) return;
    Navigator::show(createFor(*static_cast<TrainingBuilding*>(buildings[(index + step + count) % count])), true,
                    step > 0 ? Opening::FromLeft : Opening::FromRight);
}

void QueueWindow::initSoldierUI() {
    if (!isBound()) return;
    m_offers = reloadOffers();
    for (int index = 0; index < std::ssize(m_offers); ++index) {
        removeChildByTag(index);
        const int code = m_offers[index].first;
        // A code of 0 is an empty place. It keeps its index, so the units after it do not shift.
        if (code == 0) continue;
        const Callback onInfo(this, [this, code] { showInfoCard(code); });
        Arm* button = m_offers[index].second ? Arm::createArm(code, Arm::Cost::Training, onInfo)
                                             : Arm::createArmWhichDonnotAchieveLevel(code, onInfo);
        place(button, {.at = buttonPosition(index, button->getContentSize()), .z = 1, .tag = index});
    }
    refresh();
}

// Null when the code is not on offer or its place has no button.
Arm* QueueWindow::buttonOf(int code) const {
    const auto offer = std::ranges::find(m_offers, code, &ValuePair::first);
    return offer == m_offers.end() ? nullptr : getChildByTag<Arm>(static_cast<int>(offer - m_offers.begin()));
}

SimpleButton* QueueWindow::finishButton() const {
    return getChildByTag<SimpleButton>(TrainingTag::kFinishButton);
}

void QueueWindow::refresh() {
    if (!isBound()) return;
    refreshSoldierUI();
    refreshTrainSoldierUI();
    countdownAndLeftTimeUpdate();
    m_prompt->setText(prompt());
    refreshDetails();
}

void QueueWindow::refreshSoldierUI() {
    for (const auto [code, unlocked] : m_offers) {
        // Locked units keep the look they were created with; only unlocked ones have a count, a
        // cost and an availability to update.
        Arm* button = unlocked ? buttonOf(code) : nullptr;
        if (!button) continue;
        button->setAvailable(hasRoomFor(code));
        button->setCurrentNumber(shownCount(code));
        button->refreshNeedFoodNumberLabel();
    }
}

// An icon is replaced only when its kind changes, which also ends a press on it.
void QueueWindow::refreshTrainSoldierUI() {
    // Keeps the leading icons whose codes still match and rebuilds the rest. With icons A, C and a
    // queue A, B, C, icon A stays, C is removed, then B and C are created.
    const auto entries = queue();
    const size_t shown = std::min(entries.size(), kQueueIcons);
    size_t kept = 0;
    while (kept < std::min(shown, m_icons.size()) && m_icons[kept]->getCode() == entries[kept].first) ++kept;
    // m_icons does not own its nodes, so the child and its pointer must go together.
    for (; m_icons.size() > kept; m_icons.pop_back()) removeChild(m_icons.back());
    for (size_t position = kept; position < shown; ++position) {
        auto* icon = ArmTrain::create(entries[position].first);
        // The queue grows leftwards from queueRight. With queueRight 680, a gap of 20 and icons
        // 100 wide, the right edges lie at 680, 560 and 440.
        const float right = m_style.queueRight - position * (icon->width() + m_style.queueGap);
        m_icons.push_back(place(icon, {.at = {right - icon->width() / 2, 548 - icon->height() / 2},
                                       .z = 1,
                                       .tag = kFirstIconTag + static_cast<int>(position)}));
    }
    // Kept icons need this too, since a count can change while the code stays.
    for (size_t position = 0; position < shown; ++position)
        m_icons[position]->setCurrentNumber(entries[position].second);
}

void QueueWindow::countdownAndLeftTimeUpdate() {
    const auto job = m_trainer->currentJob();
    if (!job) return removeCountdown();
    // The finish button stands for the whole countdown group: if it is there, the bar and the
    // labels are taken to be there as well.
    if (!finishButton()) addCountdown();
    auto* bar = getChildByTag<CountdownProgress>(TrainingTag::kCountdownBar);
    // The bar follows the job at the front, while the time and price below cover the whole queue.
    // A job of 60 seconds with 45 left shows 15 of 60.
    bar->reset(job->totalSeconds - job->secondsLeft, job->totalSeconds, m_trainer->getSpeedUpTimes());
    bar->setText(StringUtil::second2Clock(job->secondsLeft));
    getChildByTag<StrokeLabel>(TrainingTag::kTimeLeft)->setText(StringUtil::second2Clock(queueSeconds()));
    CommponentGen::alterValue4ResControlButton(finishButton(), FormulaUtil::time2Yuanbao(queueSeconds()));
}

void QueueWindow::addCountdown() {
    place(CountdownProgress::createWithText(0, 1, "camp_training_progress_bg.png", "camp_training_progress.png"),
          {.at = {m_style.queueRight - 65, 410}, .z = 2, .tag = TrainingTag::kCountdownBar});
    place(ui::label(tr("barrack.timeNeeded")), {.at = {kCountdownX, 531}, .tag = TrainingTag::kTimeCaption});
    place(ui::label("", {.size = 30, .color = ui::kGold, .outline = {25, 8, 2}, .maxWidth = 230}),
          {.at = {kCountdownX, 499}, .tag = TrainingTag::kTimeLeft});
    place(ui::plain(tr("barrack.finishNow"), 20, kDimCaption),
          {.at = {kCountdownX, 467}, .tag = TrainingTag::kFinishCaption});
    const Callback onClick(this, [this] {
        if (isBound()) finishNow();
    });
    place(
        ui::priceButton(FormulaUtil::time2Yuanbao(queueSeconds()), ResourceType::Yuanbao, onClick, {.size = {162, 68}}),
        {.at = {kCountdownX, 419}, .z = 1, .tag = TrainingTag::kFinishButton});
}

void QueueWindow::guide(int code) {
    if (Arm* button = buttonOf(code); button && !vars().m_flagBeginner) ui::pointAt(button);
}

// The queue is read again because it may have become shorter since its icons were drawn.
void QueueWindow::handleTrainSoldierSubstract(size_t position) {
    if (isBound() && !card() && position < queue().size()) handleTrainSoldierTouch(position);
}

// One code can stand in several entries: (A, 3), (B, 1), (A, 2) gives 5 for A.
int QueueWindow::findTheTrainNumberBySoldierId(int code) const {
    int total = 0;
    for (const auto [queued, count] : queue()) total += queued == code ? count : 0;
    return total;
}

// Held fingers are released first, so nothing is ordered beneath the card. The loop ends because
// cancelPress() erases the entry it is given.
void QueueWindow::showInfoCard(int code) {
    while (!m_presses.empty()) cancelPress(m_presses.begin()->first);
    if (!card()) showCard(makeCard(code, Util::getLevelBySoldierSpellCode(code)));
}

bool QueueWindow::handleSoldierTouch(int index) {
    const auto [code, unlocked] = m_offers[index];
    if (!unlocked) {
        offerUnlock(index);
        return false;
    }
    if (hasRoomFor(code)) return payAndOrder(index);
    tellNoRoom();
    // True although nothing was ordered: a full building does not end a hold.
    return true;
}

void QueueWindow::offerUnlock(int index) {
    const Node* button = getChildByTag(index);
    const bool below = index < kUpperRow;
    auto* box = PveQuickJumpBox::create(index, m_offers[index].first, below);
    // Half of both heights, less 10 so that the box overlaps the button slightly: heights 140 and
    // 200 put the centres 160 apart. The box opens below an upper button and above a lower one.
    const float distance = (button->height() + box->height()) / 2 - 10;
    showJumpBox(box, button->getPosition() + Vec2(0, below ? -distance : distance));
}

// True once the unit is paid and ordered; false ends the repeats of a held button.
bool QueueWindow::payAndOrder(int index) {
    const auto [resource, cost] = TrainingBuilding::playerRow(m_offers[index].first).training;
    auto* resources = ResourceUsingForm::getInstance();
    MenuLayer* menus = mainScene().m_menuLayer;
    // whenPaid() is given no index, so the choice is recorded before its callback can run.
    setPendingAction(DataPacket::Training, index);
    menus->removeValidateBox();
    if (!resources->isResourceEnough(ResourceType::Food, cost)) {
        beforeShortfall();
        resources->useResource(ResourceType::Food, cost, whenPaid());
        menus->setOutSideTouchClose(false);
        return false;
    }
    resources->addResource(resource, -cost);
    Analytics::onEvent(m_style.spendingEvent, {{"产出消耗标记", "消耗"},
                                               {"消费项目", tr("foodSilver.trainingSoldierSpell")},
                                               {"消费数量", std::to_string(cost)}});
    // The first call makes the callback, the second runs it.
    whenPaid()();
    return true;
}

void QueueWindow::finishNow() {
    // Worked out anew at the click, as the queue has moved on since the button was drawn. It must
    // also precede finishAll(), which changes the queue.
    const int price = FormulaUtil::time2Yuanbao(queueSeconds());
    auto* resources = ResourceUsingForm::getInstance();
    if (!resources->isResourceEnough(ResourceType::Yuanbao, price)) {
        // All that the service can do is to lead to the shop.
        Navigator::closeAll();
        resources->useResource(ResourceType::Yuanbao, price, nullptr);
        return;
    }
    resources->addResource(ResourceType::Yuanbao, -price);
    reportPurchase(m_style.finishNowKey, price);
    finishAll();
}
