/*
 * Builds, moves and clears the bar of command buttons. reinit fills m_buttons, whose size sets the
 * pace of each button in genTime, and close runs the way back down and ends in finishClosing,
 * which clears through closeAtOnce. closeTemp leaves a mark in m_tempClosed. showTemp reads it and
 * asks the building behind m_buildingTag, which outlives the clearing, to show its commands again.
 */
#include "ui/commands/MenuSet.h"

#include "data/rules/Const.h"
#include "pub/Util.h"
#include "scene/MenuLayer.h"
#include "social/BeginnerGuider.h"
#include "ui/Ui.h"
#include "units/Building.h"
#include "units/GuideTask.h"
#include "units/Surroundings.h"

namespace {

constexpr float kRise = 70;
constexpr float kGap = 20;
constexpr float kRowHeight = 94;  // of the buttons' centres
constexpr float kTitleHeight = 170;
constexpr int kRisingOpacity = 180;
constexpr int kSinkingOpacity = 150;
constexpr int kReopenAfterMs = 500;
constexpr int kGuideHoldMs = 100;

bool guideWantsCommandsOf(const Building& building) {
    const int task = vars().m_currentTask;
    return (building.getCode() == Code::Barrack && task == GuideTask::kTrainSoldiers) ||
           (building.getCode() == Code::TownHall && task == GuideTask::kUpgradeTownHall);
}

}  // namespace

// m_buttons has to be filled before the first raise, because genTime divides by its size. The last
// button decides the building for the tag and the title.
void MenuSet::reinit(const std::vector<CommonMenu*>& buttons) {
    if (buttons.empty()) return;
    m_buttons.assign(buttons.begin(), buttons.end());
    m_buildingTag = buttons.back()->getBuildingTag();

    Node* row = place(Node::create(), {.at = {winSize().width / 2, kRowHeight * ui::scale()}, .scale = ui::scale()});
    for (size_t i = 0; i < buttons.size(); ++i) {
        // Counts places from the centre of the bar: four buttons get -1.5, -0.5, 0.5 and 1.5. The
        // early return for an empty list keeps the unsigned size - 1 from wrapping.
        const float fromMiddle = static_cast<float>(i) - static_cast<float>(buttons.size() - 1) / 2;
        raise(row->place(buttons[i], {.at = {fromMiddle * (buttons[i]->width() + kGap), -kRise}}), i);
    }
    if (const Building* building = buttons.back()->building()) addTitle(*building);
    m_shownMs = Util::millisecondNow();
}

float MenuSet::genTime(size_t index) const {
    // With five buttons the first takes 0.46 s and the last 0.46 - 0.45 * 4 / 5 = 0.10 s.
    return 0.46f - 0.45f * static_cast<float>(index) / static_cast<float>(m_buttons.size());
}

void MenuSet::raise(CommonMenu* button, size_t index) {
    // The smaller value is taken so that a button that rests dimmer than this does not flash up
    // while it rises.
    button->setOpacity(std::min(button->restingOpacity(), kRisingOpacity));
    button->runAction(act::eased(act::moveTo(genTime(index), {button->getPositionX(), 0}), ease::exponentialOut));
    button->runAction(
        act::sequence(act::delay(0.1f), act::call([button] { button->setOpacity(button->restingOpacity()); })));
}

void MenuSet::addTitle(const Building& building) {
    const int code = building.getCode();
    const bool levelless =
        Const::isTrapsBuilding(code) || Const::isDecorationBuilding(code) || Const::isObstaclesBuilding(code);
    const std::string name = Util::aiCode2Name(code);
    // A building still at level 0 is titled as level 1.
    const std::string title =
        levelless ? tr("title.building.traps", name) : tr("title.building", name, std::max(building.getLv(), 1));
    place(ui::label(title, {.color = {255, 247, 206}, .outline = {91, 36, 0}}),
          {.at = {winSize().width / 2, kTitleHeight * ui::scale()}, .z = 1, .scale = ui::scale()});
}

void MenuSet::close() {
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        CommonMenu* button = m_buttons[i];
        const Vec2 below{button->getPositionX(), button->getPositionY() - 2 * kRise};
        // Every button ends by calling finishClosing, so the first one to get there clears the
        // whole bar, title included.
        button->runAction(act::sequence(
            act::together(
                act::eased(act::moveTo(1.5f * genTime(i), below), ease::exponentialIn),
                act::sequence(act::delay(0.35f), act::call([button] { button->setOpacity(kSinkingOpacity); }))),
            act::call(Callback{this, &MenuSet::finishClosing})));
    }
}

void MenuSet::finishClosing() {
    closeAtOnce();
    if (vars().m_flagBeginner && mainScene().m_menuLayer->getChildrenCount() <= 1) {
        BeginnerGuider::getInstance()->showTaskStartGuiderView();
    }
}

void MenuSet::closeAtOnce() {
    removeAllChildren();
    m_buttons.clear();
}

void MenuSet::closeTemp() {
    m_tempClosed = true;
    close();
}

void MenuSet::showTemp() {
    // Without the mark from closeTemp nothing is reopened. The mark stays if the building cannot
    // be found.
    Building* building = m_tempClosed ? troopsLayer().getBuilding(m_buildingTag) : nullptr;
    if (!building) return;
    m_tempClosed = false;
    if (!vars().m_flagBeginner) {
        // A bar built within the last 500 ms is not built again, though the mark is already
        // cleared.
        if (Util::millisecondsSince(m_shownMs) > kReopenAfterMs) building->showMenuBtns();
    } else if (guideWantsCommandsOf(*building)) {
        building->showMenuBtns();
        BeginnerGuider::getInstance()->showNextGuiderView();
    }
}

bool MenuSet::isGuide() const {
    return Util::millisecondsSince(m_guideMs) < kGuideHoldMs;
}
