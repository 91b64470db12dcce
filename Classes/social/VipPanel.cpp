/*
 * Shows the VIP level with a progress bar towards the next one, and below it the privileges that
 * the next level grants. Everything is computed once in init from the player's record and the
 * Database, so the figures, the remaining time included, stand still while the panel is open. Two
 * buttons lead on to the page of all levels and to the shop.
 */
#include "social/VipPanel.h"

#include "data/rules/StringUtil.h"
#include "data/tables/VIPInfo.h"
#include "net/Database.h"
#include "pub/RichText.h"
#include "pub/SimpleX9ProcessBar.h"
#include "pub/Util.h"
#include "social/VipDescribe.h"
#include "social/VipWidgets.h"
#include "ui/Ui.h"

bool VipPanel::init() {
    constexpr Size kButton{200, 70};
    addWindow(ui::kFullWindow, tr("vip.mime") + " VIP");
    const int level = Util::getVIPLevel();
    // Capped at the top: with a top level of 10, level 3 looks ahead to 4, while level 10 gets 10
    // again and the panel lists its own privileges.
    const int nextLevel = std::min(level + 1, vipUi::topLevel());
    addProgress(level, nextLevel);
    addPrivileges(nextLevel);
    place(ui::textButton(tr("vip.btn.vipDescribe"), Callback::unbound([] { Navigator::show(VipDescribe::create()); }),
                         {.size = kButton}),
          {.at = {320, 90}});
    m_shopButton =
        place(ui::textButton(tr("rechargePanel.button"), vipUi::toTreasures(), {.size = kButton}), {.at = {640, 90}});
    return true;
}

void VipPanel::addProgress(int level, int nextLevel) {
    const float y = height() - 145;
    const int exp = playerDto().m_vipExp;
    const int target = VIPInfo::getVIPExp(nextLevel);
    place(ui::row({ui::picture("vip_vip.png"), vipUi::levelDigits("vip_vip", level)}, 0), {.at = {185, y}});
    // Only the bar is capped. With 1200 points and a target of 1000 it is full, while the label
    // still reads 1200/1000.
    auto* bar = CommponentGen::newSimpleProcessBar1(std::min(exp, target), target);
    bar->setSize(390, 47);
    place(bar, {.at = {width() / 2 + 20, y}});
    place(ui::label(fmt::format("{}/{}", exp, target), {.size = 22, .outline = {63, 19, 2}}),
          {.at = bar->getPosition()});

    // An end time of 0 shows no remaining time.
    if (const int endTime = Database::getInstance()->m_vipEndTime; endTime > 0) {
        const std::string left = StringUtil::second2Clock(endTime - StringUtil::getSecondsServerCurrentTime());
        place(ui::label(tr("vip.restTime", left), {.size = 25, .maxWidth = 210}), {.at = {width() - 150, y}});
    }
    // At the top level there is nothing left to reach, so the hint is left out.
    if (level >= nextLevel) return;
    Node* hint = RichText::htmlColorLabels(tr("vip.describe", target - exp, fmt::format("VIP{}", nextLevel)),
                                           StrokeLabel::getCharacterFont(), 23);
    place(hint, {.at = {(width() - hint->width()) / 2, height() - 212}});
}

void VipPanel::addPrivileges(int level) {
    Node* plate = place(CommponentGen::bigBar(766, 221), {.at = {width() / 2, height() - 370}});
    plate->place(vipUi::sign(level), {.at = {140, plate->height() / 2}});
    auto* list =
        ScrollView::create({470, 180}, ScrollView::Direction::Vertical, vipUi::privileges("vip", level, 470, 30));
    list->setTouchPriority(TouchPriority::kPanelButton);
    plate->place(list, {.at = {280, 20}})->scrollToTop();
}

// A touch anywhere on the panel takes the guide's pointer off the shop button; the touch then goes
// on to the usual handling.
bool VipPanel::onTouchBegan(const Touch& touch) {
    m_shopButton->removeChildByTag(ButtonTag::kGuidePointer);
    return MenuBase::onTouchBegan(touch);
}
