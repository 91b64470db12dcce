/*
 * Shows a lab's research in two parts: above, the running research with its countdown, or a coach;
 * below, the list of items. refresh rebuilds both from the Lab that init binds. A tap on an item
 * opens its card or, for a locked one, a box that sells the unlock. Purchases go through
 * ResourceUsingForm and continue in a callback, with the code kept as pending action in between. A
 * finished research is celebrated in a layer of its own, m_show, which the next touch ends.
 */
#include "army/LabPanel.h"

#include <algorithm>

#include "army/Arm.h"
#include "army/LabInfoPanel.h"
#include "army/LabQuickJumpBox.h"
#include "data/rules/FormulaUtil.h"
#include "data/rules/Parse.h"
#include "data/rules/Research.h"
#include "data/rules/StringUtil.h"
#include "engine/services/Settings.h"
#include "pub/AudioUtils.h"
#include "pub/ResourceManager.h"
#include "pub/Util.h"
#include "scene/TopLayer.h"
#include "social/NewGuideTouchHandle.h"
#include "ui/ResourceUsingForm.h"
#include "ui/Ui.h"
#include "units/Surroundings.h"
#include "units/buildings/Lab.h"

namespace {

constexpr int kTopLabLevel = 6;
constexpr Size kListSize{848, 210};
constexpr float kItemGap = 54;
constexpr float kCountdownX = 620;
constexpr float kTapSlop = 15;
constexpr int kShowZ = 30;

bool isUnit(int code) {
    return Const::whatCode(code) == CodeKind::Soldier || Const::whatCode(code) == CodeKind::Spell;
}

Sprite* largePicture(int code, Size box) {
    return ui::fitted(ResourceManager::getSoldierLogo(code, LogoStyle::InfoPanel), box);
}

}  // namespace

// Without a lab for the tag, creation fails. The lab's queue is prepared and the three nodes are
// made before refresh, which draws from the first and writes into the others.
bool LabPanel::init(int buildingTag) {
    m_lab = bindTo<Lab>(buildingTag);
    if (!m_lab) return false;
    m_lab->initCanTrainQueue();
    m_status = place(Node::create());
    place(CommponentGen::bigBar(kListSize.width, kListSize.height), {.at = {56, 60}, .anchor = Anchor::BottomLeft});
    m_list = place(ScrollView::create({kListSize.width - 8, kListSize.height}, ScrollView::Direction::Horizontal),
                   {.at = {60, 60}, .z = 2});
    m_emptyNote =
        place(ui::label("", {.color = {224, 69, 116}, .outline = kWhite, .box = {780, 120}}), {.at = {480, 165}});
    refresh();
    showStoredCompletion();
    return true;
}

void LabPanel::refresh() {
    if (!isBound()) return;
    refreshTrainSoldierUI();
    refreshSoldierUI();
    // An open card has the level, the price and the button of before.
    if (const auto* open = static_cast<LabInfoPanel*>(card())) {
        // Read before closeCard, after which open must not be used. The card comes back just if
        // the code is still listed.
        const int code = open->getCode();
        closeCard();
        if (itemOf(code)) showLabInfoPanel(code);
    }
}

void LabPanel::refreshTrainSoldierUI() {
    setTitle(tr(m_lab->m_researching ? "lab.upgrading" : "lab.selectWantToUpgrade"));
    m_status->removeAllChildren();
    // The countdown's nodes are children of the panel itself, not of m_status, so clearing
    // m_status leaves them standing.
    removeCountdown();
    if (!m_lab->m_researching) return addCoach();
    m_status->place(ui::slice("soldierInfoBg1.png", {848, 262}), {.at = {480, 413}});
    m_status->place(ui::fitted("army_card_glow.png", {250, 250}), {.at = {295, 413}});
    m_status->place(largePicture(m_lab->m_researchCode, {240, 240}), {.at = {295, 413}});
    addCountdown();
}

void LabPanel::addCoach() {
    m_status->place(ui::picture("girlCoach.png"), {.at = {100, 268}, .anchor = Anchor::BottomLeft});
    auto* bubble =
        m_status->place(ui::picture("lab_bubble.png"), {.at = {width() - 130, 340}, .anchor = Anchor::BottomRight});
    ui::holding(bubble,
                ui::label(tr(Random::below(2) == 0 ? "lab.speech1" : "lab.speech2"),
                          {.size = 28, .color = {224, 69, 116}, .stroke = 0, .box = {410, 130}}),
                {14, 0});
}

void LabPanel::addCountdown() {
    const int seconds = m_lab->m_researchLeftTime;
    place(ui::label(tr("lab.totalTime"), {.size = 36}), {.at = {kCountdownX, 505}, .tag = TrainingTag::kTimeCaption});
    place(ui::label(StringUtil::second2Clock(seconds), {.size = 36, .color = ui::kGold, .outline = {25, 8, 2}}),
          {.at = {kCountdownX, 448}, .tag = TrainingTag::kTimeLeft});
    place(ui::plain(tr("lab.finishNow"), 24, kDimCaption),
          {.at = {kCountdownX, 392}, .tag = TrainingTag::kFinishCaption});
    place(ui::priceButton(FormulaUtil::time2Yuanbao(seconds), ResourceType::Yuanbao,
                          {this, &LabPanel::immediatelyCompleteTrainCallback}, {.size = {160, 68}, .once = true}),
          {.at = {kCountdownX, 333}, .tag = TrainingTag::kFinishButton});
}

// Leaves early without a research, when the tagged nodes of addCountdown have been removed.
// Otherwise time and price are both worked out from the same seconds.
void LabPanel::countdownAndLeftTimeUpdate() {
    if (!m_lab->m_researching) return;
    const int seconds = m_lab->m_researchLeftTime;
    getChildByTag<StrokeLabel>(TrainingTag::kTimeLeft)->setText(StringUtil::second2DetailClock(seconds));
    CommponentGen::alterValue4ResControlButton(getChildByTag<Button>(TrainingTag::kFinishButton),
                                               FormulaUtil::time2Yuanbao(seconds));
}

void LabPanel::refreshSoldierUI() {
    removeJumpBox();
    m_items.clear();
    for (const ValuePair& entry : m_lab->m_researchList) {
        const int code = entry.first;
        Arm* item = entry.second
                        ? Arm::createArm(code, Arm::Cost::Research)
                        : Arm::createArmWhichDonnotAchieveLevel(code, {this, [this, code] { showLabInfoPanel(code); }});
        item->setPulsing(m_lab->m_researching && code == m_lab->m_researchCode);
        m_items.push_back(item);
    }
    // Read before filling and put back afterwards, so that a refresh keeps the player's place in
    // the list. With 840 visible of 1200 the limits are -360 and 0, so an old -500 becomes -360.
    const float scrolled = m_list->getContentOffset().x;
    ui::fillList(m_list, {m_items.begin(), m_items.end()}, kItemGap);
    m_list->setContentOffset({std::clamp(scrolled, m_list->width() - m_list->getContainerSize().width, 0.0f), 0});
    m_emptyNote->setVisible(m_items.empty());
    m_emptyNote->setText(
        tr(m_lab->getLv() == kTopLabLevel ? "lab.noResearchItemPrompt1" : "lab.noResearchItemPrompt2"));
}

Arm* LabPanel::itemOf(int code) const {
    const auto item = std::ranges::find(m_items, code, &Arm::getCode);
    return item == m_items.end() ? nullptr : *item;
}

void LabPanel::guide(int code) {
    if (vars().m_flagBeginner || m_items.empty()) return;
    NewGuideTouchHandle::removeAchivementGuiderView();
    // A soldier or spell code that isn't listed gives null and leads to the speech, provided no
    // spell forge stands; any other code takes the first item.
    if (Arm* item = isUnit(code) ? itemOf(code) : m_items.front()) {
        // The arrow stands outside the list, which would cut it off.
        const float hidden = item->getPositionX() + item->width() - m_list->width();
        m_list->setContentOffset({std::max(m_list->minContainerOffset().x, std::min(-hidden, 0.0f)), 0});
        // Converted after scrolling, as the offset changes where the item stands.
        const Vec2 top = convertToNodeSpace(item->convertToWorldSpace({item->width() / 2, item->height()}));
        place(NewGuideTouchHandle::getAchivementInstance(), {.at = top, .anchor = Anchor::Bottom, .z = 3});
    } else if (!troopsLayer().getFirstBuilding(Code::SpellForge)) {
        TopLayer::get()->showXiaojuSpeechLayer(tr("lab.upgrade.wanted"), 8);
    }
}

bool LabPanel::onTouchBegan(const Touch& touch) {
    NewGuideTouchHandle::removeAchivementGuiderView();
    MenuBase::onTouchBegan(touch);
    // A touch during the celebration ends it and presses no item beneath.
    if (m_show) {
        endCompletionShow();
        return true;
    }
    ui::playClick();
    removeJumpBox();
    releaseItem();
    for (Arm* item : m_items) {
        if (!item->containsWorldPoint(touch.location)) continue;
        m_pressedItem = item;
        item->runAction(act::forever(act::sequence(act::scaleTo(0.1f, 0.9f), act::scaleTo(0.1f, 1))));
    }
    return true;
}

// Moving 15 or more on either axis makes the touch a drag and drops the pressed item; coming back
// doesn't press it again.
void LabPanel::onTouchMoved(const Touch& touch) {
    const Vec2 travel = touch.location - touch.start;
    if (std::abs(travel.x) >= kTapSlop || std::abs(travel.y) >= kTapSlop) releaseItem();
}

void LabPanel::onTouchEnded(const Touch& touch) {
    onTouchMoved(touch);
    // Taken before releaseItem empties m_pressedItem. A refresh during the press can take the item
    // out of the scene, which the isRunning test catches.
    Arm* item = m_pressedItem.get();
    releaseItem();
    if (item && item->isRunning() && isBound()) handleSoldierTouch(item);
}

// Emptying m_pressedItem makes a second call do nothing. The endless pulse has to stop before
// scaling back, or it would go on changing the scale.
void LabPanel::releaseItem() {
    if (Arm* item = std::exchange(m_pressedItem, nullptr).get()) {
        item->stopAllActions();
        item->runAction(act::scaleTo(0.1f, 1));
    }
}

void LabPanel::handleSoldierTouch(Arm* item) {
    const int code = item->getCode();
    if (!m_lab->isLocked(code)) return showLabInfoPanel(code);
    auto* box = LabQuickJumpBox::create(code, Research::nextLevel(Util::getLevelBySoldierSpellCode(code)),
                                        {this, [this, code] { buy(code); }});
    const Vec2 middle = convertToNodeSpace(item->worldBox().centre());
    showJumpBox(box, middle + Vec2(0, (item->height() + box->height()) / 2));
}

void LabPanel::showLabInfoPanel(int code) {
    if (isBound() && !card()) showCard(LabInfoPanel::create(code, Util::getLevelBySoldierSpellCode(code), m_lab));
}

void LabPanel::immediatelyCompleteTrainCallback() {
    if (!isBound()) return;
    const int seconds = m_lab->m_researchLeftTime;
    setPendingAction(DataPacket::Training, m_lab->m_researchCode, seconds);
    ResourceUsingForm::getInstance()->useResource(ResourceType::Yuanbao, FormulaUtil::time2Yuanbao(seconds),
                                                  {m_lab, &Lab::labPanelFastFinishUpgradingBoxBtnCallBack});
}

// code is a copy, so it outlives the box whose callback made this call and which is removed first.
// Code and level are stored because doBuy takes no arguments and reads them back.
void LabPanel::buy(int code) {
    removeJumpBox();
    if (!isBound()) return;
    const int level = Research::nextLevel(Util::getLevelBySoldierSpellCode(code));
    const auto [resource, amount] = unitRow(code, level).unlock;
    setPendingAction(DataPacket::CancelOrUnlock, code, level);
    ResourceUsingForm::getInstance()->useResource(resource, amount, {this, &LabPanel::doBuy});
}

void LabPanel::doBuy() {
    const auto [code, level] = Lab::readPendingAction();
    // Recorded before the checks below, so a paid unlock counts even if the item or the lab has
    // gone; those matter just for the animation and the refresh after it.
    UnlockBox::recordUnlock(code, level);
    Arm* item = itemOf(code);
    if (!item || !isBound()) return;
    UnlockBox::animate4Free(this, item, code, {this, [this] {
                                                   if (isBound()) m_lab->initCanTrainQueue();
                                                   refresh();
                                               }});
}

void LabPanel::showStoredCompletion() {
    const int code = Parse::toInt(Settings::getString(Lab::kUnseenCompletion));
    if (!isUnit(code)) return;
    // Cleared before the show, so the same completion isn't celebrated again when the window is
    // next opened.
    Settings::setString(Lab::kUnseenCompletion, "");
    animate4Complete(code);
}

void LabPanel::animate4Complete(int code) {
    endCompletionShow();
    // Hides the coach; with another research already running the status stays in view.
    // endCompletionShow makes it visible again.
    m_status->setVisible(m_lab->m_researching);
    AudioUtils::playSound(Sound::kReward);
    ui::toast(tr("lab.up.tips", Util::aiCode2Name(code), Util::getLevelBySoldierSpellCode(code)), kWhite);
    m_show = place(Node::create(), {.z = kShowZ});

    auto* light = m_show->place(Sprite::create(), {.at = centre() + Vec2(0, 20), .scale = 2});
    // The last step of this sequence ends the whole show, taking the other parts with it.
    light->runAction(act::sequence(act::delay(0.4f), act::repeat(ui::flipbook("light_0000{}.png", 6, 0.1f), 2),
                                   act::together(act::fadeOut(1), act::scaleTo(1, 0.6f)),
                                   act::call({this, &LabPanel::endCompletionShow})));

    auto* picture = m_show->place(largePicture(code, {320, 360}), {.at = {315, 408}});
    // The picture starts at 0.6 of its fitted scale, grows by 1.5 to 0.9 and again to 1.35,
    // settles at 1, and at the end fades while shrinking to 0.6.
    const float full = picture->getScale();
    picture->setScale(0.6f * full);
    picture->runAction(
        act::sequence(act::eased(act::together(act::moveTo(0.3f, centre()), act::scaleBy(0.3f, 1.5f)), ease::backOut),
                      act::delay(0.1f), act::scaleBy(0.15f, 1.5f), act::scaleTo(0.15f, full), act::delay(1.5f),
                      act::together(act::fadeOut(1), act::scaleTo(1, 0.6f * full))));

    m_show->place(Sprite::create(), {.at = centre() - Vec2(0, 50), .scale = 2})
        ->runAction(act::sequence(act::delay(0.4f), ui::flipbook("so-upgrade0000{}.png", 10, 0.1f), act::removeSelf()));
}

// May be called with no show running; the status is made visible either way.
void LabPanel::endCompletionShow() {
    if (m_show) removeChild(std::exchange(m_show, nullptr));
    m_status->setVisible(true);
}
