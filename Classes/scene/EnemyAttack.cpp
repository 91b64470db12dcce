/*
 * Builds the notice of unseen raids: a row for each of the latest reports, the change in glory and
 * one button. The button does the closing work: it empties the list of unseen raids, asks for the
 * war record and starts what had to wait for the notice, and closes the panel last.
 */
#include "scene/EnemyAttack.h"

#include "data/rules/StringUtil.h"
#include "net/DataInteraction.h"
#include "net/Database.h"
#include "ui/MainUILayer.h"
#include "ui/Ui.h"
#include "units/AIUtil.h"
#include "units/Surroundings.h"

namespace {
constexpr size_t kMostRows = 4;
constexpr float kRowHeight = 40;
}  // namespace

bool EnemyAttack::init(const std::vector<_FightingRecordData>& reports, int gloryChange) {
    if (!AlertPanel::init()) return false;
    Node* notice = addNotice(tr("enemyAttack.title"), 20);
    ui::holding(notice, ui::plain(tr("enemyAttack.red.title"), 25, {76, 28, 1}), {0, 148});
    ui::holding(notice,
                ui::label(tr("enemyAttack.contents"), {.size = 19, .color = kTextColor, .stroke = 0, .maxWidth = 360}),
                {0, 114});

    // The last report stands on top.
    for (size_t row = 0; row < std::min(reports.size(), kMostRows); ++row) {
        // With six reports the rows take indexes 5, 4, 3 and 2, at heights 75, 35, -5 and -45 from
        // the centre. The loop bound keeps the unsigned index from wrapping, and an empty list
        // gives no rows.
        addReport(notice, reports[reports.size() - 1 - row], notice->centre() + Vec2(-160, 75 - kRowHeight * row));
    }
    ui::holding(notice,
                ui::row({ui::plain(tr("enemyAttack.gloryLabel"), 25, kHeadingColor),
                         ui::digits(fmt::format("{:+}", gloryChange), {.color = kHeadingColor, .stroke = 0})}),
                {0, -95});
    place(ui::textButton(tr("enemyAttack.sure"), {this, &EnemyAttack::sureCallback},
                         {.size = {170, 70}, .priority = TouchPriority::kOverlayButton, .once = true}),
          {.at = {notice->getPositionX(), height() / 2 - 190}, .z = 3});
    return true;
}

// All parts are placed relative to `at`, so the caller alone decides the spacing of the rows.
void EnemyAttack::addReport(Node* notice, const _FightingRecordData& report, Vec2 at) {
    notice->place(ui::picture("dijuntuxi1.png"), {.at = at});
    notice->place(ui::digits(report.attackerLevel, {.size = 14, .color = {255, 192, 0}, .outline = {77, 36, 0}}),
                  {.at = at + Vec2(5, -8), .anchor = Anchor::Left});
    const ui::TextStyle style{.size = 18, .color = kFactColor, .stroke = 0, .maxWidth = 148};
    notice->place(ui::label(report.attackerName, style), {.at = at + Vec2(35, 0), .anchor = Anchor::Left});
    const std::string ago =
        StringUtil::second2Clock(std::max(StringUtil::getSecondsServerCurrentTime() - report.time, 1));
    Log::write("defendTime is {}", ago);
    notice->place(ui::label(tr("enemyAttack.ago", ago), style), {.at = at + Vec2(190, 0), .anchor = Anchor::Left});
}

void EnemyAttack::sureCallback() {
    Database::getInstance()->unseenDefendRecords.clear();
    DataInteraction::getInstance()->requestWarRecord();
    AIUtil::playRepareActions();
    // The ranking reward and the guard countdown are left out while the beginner's guide runs.
    if (!vars().m_flagBeginner) {
        mainScene().mainUI()->rankingListGetReward();
        if (playerDto().guradTime > 0) mainScene().mainUI()->startGuardCountdown();
    }
    close();
}
