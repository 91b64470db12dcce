/*
 * Builds the card for one achievement or task and handles the claim of daily sweep tickets. init
 * keeps a copy of the record, looks up its table row and lays out icon, name, description and
 * reward. A daily sweep-ticket task then gets a claim button; any other card gets a button that
 * jumps elsewhere and a progress bar.
 */
#include "social/tasks/AchievementItem.h"

#include "data/rules/Tasks.h"
#include "pub/ResourceCollect.h"
#include "pub/SimpleX9ProcessBar.h"
#include "social/AchievementChangeSence.h"
#include "social/tasks/AchieveUtil.h"
#include "social/tasks/ListWindow.h"
#include "ui/Ui.h"

namespace {

constexpr float kHeight = 193;
constexpr float kTextLeft = 195;

Node* iconOf(const _Achivement& record, const AchieveInfo& row) {
    // The star of the current level is earned only with its claim: level 3 shows 2 stars while
    // unclaimed and 3 afterwards.
    if (row.type == TaskType::Achievement) return AchieveUtil::starBadge(record.level - 1 + record.claimed);
    return AchieveUtil::questIcon(row, row.type == TaskType::Daily ? 112 : 136);
}

}  // namespace

bool AchievementItem::init(const _Achivement& record) {
    // Copied first, because addProgress and the button handlers read m_record, the handlers long
    // after init has returned.
    m_record = record;
    const AchieveInfo& row = AchieveUtil::rowOf(record);
    setContentSize({ListWindow::kCardWidth, kHeight});
    ui::holding(this, ListWindow::card(kHeight));
    place(iconOf(record, row), {.at = {100, kHeight / 2}});
    place(ui::plain(AchieveUtil::nameOf(row), 26, {81, 29, 24}),
          {.at = {kTextLeft, kHeight - 38}, .anchor = Anchor::Left});
    // The box runs from 131 down to 73, which keeps it clear of the progress bar, whose top is at
    // 66.5.
    place(ui::plain(AchieveUtil::descriptionOf(row), 20, ui::kInk, {350, 58}),
          {.at = {kTextLeft, kHeight - 62}, .anchor = Anchor::TopLeft});

    const bool tickets = row.type == TaskType::Daily && row.questType == Quest::SweepTickets;
    place(ui::row({AchieveUtil::getAchieveRewardSprite(row, {107, 53, 11}),
                   tickets ? AchieveUtil::getVIPSweepLogo() : nullptr},
                  10),
          {.at = {width() * 0.8f, 132}});
    if (tickets) {
        m_button = ui::textButton(tr("achievement.item.LQJL"), {this, &AchievementItem::recieveShaoDangQuan},
                                  {.color = ButtonColor::Yellow, .inList = true});
    } else {
        m_button = ui::textButton(tr("achievement.item.btn.title"),
                                  {this, [this] { AchievementChangeSence::jump(m_record.code, m_record.level); }},
                                  {.inList = true});
        addProgress(row);
    }
    place(m_button, {.at = {width() * 0.8f, 60}});
    return true;
}

void AchievementItem::addProgress(const AchieveInfo& row) {
    const int target = AchieveUtil::targetOf(row);
    auto* bar = CommponentGen::newSimpleProcessBar1(m_record.progress, target);
    bar->setSize(250, 45);
    // Half the bar's width is added, so that its left edge lines up with the texts at kTextLeft.
    place(bar, {.at = {kTextLeft + 125, 44}});
    place(ui::label(fmt::format("{}/{}", m_record.progress, target), {.size = 22, .outline = {78, 24, 0}}),
          {.at = bar->getPosition()});
}

void AchievementItem::recieveShaoDangQuan() {
    // Read once, so that the toast names the same number that is added.
    const int tickets = AchieveUtil::dailySweepTickets();
    AchieveUtil::claim(m_record.code, m_record.level);
    AchieveUtil::addSweepTickets(tickets);
    CommponentGen::changeGray(m_button);
    CommponentGen::setText(m_button, tr("achievement.yijinglingqu"));
    // m_record is a copy and does not learn of the claim, so the disabled button is this card's
    // guard against a second tap.
    m_button->setEnabled(false);
    ui::toast(tr("achievement.lingquSTQ", tickets), kWhite);
    AchieveUtil::showCollected(this, m_button->getPosition(), CollectKind::Sweep);
}
