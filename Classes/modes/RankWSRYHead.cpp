/*
 * Builds the banner above a reward ranking, with its emblem, a running countdown and a table of
 * rewards that scrolls sideways. Each ranking's init only describes its differences in a Look and
 * hands it to the shared build, which lays everything out. From then on a callback each second
 * rewrites the countdown from the server's clock.
 */
#include "modes/RankWSRYHead.h"

#include "data/rules/StringUtil.h"
#include "data/tables/Infos.h"
#include "ui/Ui.h"

namespace {

constexpr Color kOutline{86, 48, 17};

}  // namespace

// What differs between the rankings. The member pointer names the field of a reward row that is
// shown, so one table builder serves both currencies.
struct RankWSRYHead::Look {
    const char* emblem;
    const char* title;
    const char* textKey;
    int rewardType;
    int _RankRewardData::*reward;
    const char* rewardIcon;
};

bool RankWSRYHead::init() {
    return build({"rank-WSRY-logo.png", "rank-font-WSRY.png", "Ranking.WSRY.rank.label", RankRewardInfo::kGloryType,
                  &_RankRewardData::gloryCoin, "glory-coin.png"});
}

bool RankMRXRHead::init() {
    return build({"rank-MRXR-head-logo.png", "rank-MRXR-head-text.png", "Ranking.MRXR.rank.label",
                  RankRewardInfo::kGainType, &_RankRewardData::yuanbao, "com_gold_small.png"});
}

bool RankWSRYHead::build(const Look& look) {
    constexpr float kTextX = 410;
    Sprite* board = ui::picture("rank-WSRY-head-tips.png");
    setContentSize(board->getContentSize());
    place(board, {.at = centre()});
    place(ui::picture(look.emblem), {.at = {100, height() / 2}});
    place(ui::picture(look.title), {.at = {kTextX, 80}});
    place(ui::label(tr(look.textKey), {.size = 19, .color = {247, 229, 130}, .outline = kOutline, .maxWidth = 440}),
          {.at = {kTextX, 44}});
    const ui::TextStyle small{.size = 16, .outline = kOutline};
    place(ui::label(tr("Ranking.WSRY.rank.left.time"), small), {.at = {kTextX - 16, 19}, .anchor = Anchor::Right});
    m_countdown = place(ui::label("", small), {.at = {kTextX - 12, 19}, .anchor = Anchor::Left});
    // Fills the label at once, as the schedule below first fires a second later. Both need
    // m_countdown to be set.
    scheduleCallback();
    schedule(&RankWSRYHead::scheduleCallback, 1.f);

    place(ui::label(tr("Ranking.WSRY.rank.reward.label"), {.size = 18}),
          {.at = {width() - 250, 92}, .anchor = Anchor::Left});
    auto* recess = place(ui::slice("rank-WSRY-reward-bg.png", {240, 74}), {.at = {width() - 135, 42}});
    const Size view(232, recess->height());
    recess->place(ScrollView::create(view, ScrollView::Direction::Horizontal, createRewardContainer(look, view.height)),
                  {.at = {3, 0}});
    return true;
}

Node* RankWSRYHead::createRewardContainer(const Look& look, float height) {
    constexpr int kLines = 3;
    constexpr float kColumnWidth = 136;
    Node* table = Node::create();
    int count = 0;
    for (const _RankRewardData& row : infos().rankRewardInfo->getRewardDataByType(look.rewardType)) {
        const Vec2 at(count / kLines * kColumnWidth + 10, 60 - 22 * (count % kLines));
        // A range of a single place is written as "1.", a wider one as "4-10".
        const std::string places = row.ranking == row.rankingEnd ? fmt::format("{}.", row.ranking)
                                                                 : fmt::format("{}-{}", row.ranking, row.rankingEnd);
        table->place(ui::digits(places, {.size = 16, .outline = kOutline, .maxWidth = 58}),
                     {.at = at, .anchor = Anchor::Left});
        table->place(ui::digits(row.*look.reward, {.size = 16, .color = {220, 248, 135}, .outline = kOutline}),
                     {.at = at + Vec2(96, 0), .anchor = Anchor::Right});
        table->place(ui::fitted(look.rewardIcon, {22, 22}), {.at = at + Vec2(108, 0)});
        ++count;
    }
    // Rounds the columns up, so that 7 entries make 3 columns and a width of 428.
    table->setContentSize({(count + kLines - 1) / kLines * kColumnWidth + 20, height});
    return table;
}

// Counts to 21:00 by the clock that Clock::localTime gives. At 20:59:30 this is 75600 - 75570 + 60
// = 90 seconds; from 21:00:00 it aims at the next day and starts at 86400. The result stays
// between 61 and 86400, so the label never shows zero or a negative time.
int RankWSRYHead::secondsToReward(int serverTime) {
    constexpr int kHour = 3600;
    constexpr int kRewardHour = 21;
    const std::tm time = Clock::localTime(serverTime);
    const int sinceMidnight = time.tm_hour * kHour + time.tm_min * 60 + time.tm_sec;
    // Today's countdown gives the server a minute to send the rewards.
    return kRewardHour * kHour - sinceMidnight + (time.tm_hour < kRewardHour ? 60 : 24 * kHour);
}

void RankWSRYHead::scheduleCallback() {
    m_countdown->setText(StringUtil::second2DetailClock(secondsToReward(StringUtil::getSecondsServerCurrentTime())));
}
