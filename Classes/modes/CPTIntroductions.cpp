/*
 * Fills the arena's rules window with the player's own reward, the next one to aim for, and a
 * scrolling text of rules and rewards by rank. The amounts come from the rank reward table, and
 * the same strip builder draws them at the top and in the list. The top strips write zeros out,
 * while the list leaves them blank.
 */
#include "modes/CPTIntroductions.h"

#include "data/tables/Infos.h"
#include "net/Database.h"
#include "ui/ShowUtil.h"
#include "ui/Ui.h"

namespace {

constexpr int kRuleLines = 5;
constexpr int kRewardLines = 15;
constexpr float kLineHeight = 34;

// The code below takes the last bracket's rankingEnd as the lowest rank that earns anything, so it
// relies on the table's order.
std::vector<_RankRewardData> brackets() {
    return infos().rankRewardInfo->getRewardDataByType(RankRewardInfo::kArenaType);
}

// Four columns, so that the amounts of several strips line up.
Node* rewardStrip(const _RankRewardData& reward, bool withZeros) {
    const std::pair<const char*, int> amounts[] = {{"com_gold_small.png", reward.yuanbao},
                                                   {"com_small_silver.png", reward.silver},
                                                   {"com_food_small.png", reward.food},
                                                   {"jjc-coin.png", reward.pkCoin}};
    Node* strip = Node::create({480, kLineHeight});
    strip->setAnchorPoint(Anchor::Centre);
    // The columns start at 14, 134, 254 and 374.
    for (float x = 14; const auto& [icon, amount] : amounts) {
        if (amount > 0 || withZeros)
            strip->place(ui::amount(icon, amount, {.size = 18}), {.at = {x, kLineHeight / 2}, .anchor = Anchor::Left});
        // Moves on even when an amount was left out, or the later ones would slip into the wrong
        // column.
        x += 120;
    }
    return strip;
}

Node* getRewardWorld() {
    std::vector<Node*> lines{ui::plain(tr("cptIntroduction.scroll.fightTitle"), 24)};
    for (int i = 0; i < kRuleLines; ++i) {
        lines.push_back(ui::plain(tr(fmt::format("cptIntroduction.scroll.fightLabel{}", i)), 20, ui::kInk, {620, 0}));
    }
    // An empty node that only adds space between the rules and the rewards.
    lines.push_back(Node::create({1, 8}));
    lines.push_back(ui::plain(tr("cptIntroduction.scroll.rewardTitle"), 24));
    lines.push_back(ui::plain(tr("cptIntroduction.scroll.rewardDetail"), 20));
    return ui::column(lines, 2);
}

Node* getReward(int rank) {
    Node* line = Node::create({600, kLineHeight});
    line->place(ui::plain(tr("cptIntroduction.scroll.rank", rank), 20),
                {.at = {10, kLineHeight / 2}, .anchor = Anchor::Left});
    // Centred at 360 and 480 wide, the strip covers 120 to 600, clear of most of the rank text on
    // the left.
    line->place(rewardStrip(infos().rankRewardInfo->getRewardDataByPos(rank, false), false),
                {.at = {360, kLineHeight / 2}});
    return line;
}

}  // namespace

bool CPTIntroductions::init() {
    if (!RulesWindow::init()) return false;
    addFrame({this, &CPTIntroductions::back});
    addOwnRewards();
    initScrollview();
    return true;
}

void CPTIntroductions::addOwnRewards() {
    const int rank = playerDto().m_competitionRank;
    const RankRewardInfo& rewards = *infos().rankRewardInfo;
    const auto addStrip = [this](const _RankRewardData& reward, float y) {
        place(ui::holding(ui::slice("rank-WSRY-guize-reward-bg.png", {500, 40}), rewardStrip(reward, true)),
              {.at = {kTextX, y}});
    };
    place(ui::row({ui::plain(tr("cptIntroduction.curRank", rank)), ui::plain(tr("cptIntroduction.earns"), 20)}, 50),
          {.at = {kTextX, 520}});
    // The emptiness check comes first because back() needs an element. If the last bracket ends at
    // 1000, rank 1000 is rewarded and 1001 is not.
    const bool rewarded = !brackets().empty() && rank <= brackets().back().rankingEnd;
    if (rewarded) addStrip(rewards.getRewardDataByPos(rank, false), 480);
    // The first rank has nothing above it to show.
    if (rank <= 1) return;
    // The flag is set when the player already has a reward, so that the lookup moves on from the
    // bracket shown above.
    const _RankRewardData next = rewards.getRewardDataByPos(rank, rewarded);
    // The bracket's end is its lowest rank, and so the first one the player would reach when
    // climbing.
    place(ui::plain(tr("cptIntroduction.nextRank", next.rankingEnd), 20), {.at = {kTextX, 428}});
    addStrip(next, 388);
}

void CPTIntroductions::initScrollview() {
    std::vector<Node*> lines{getRewardWorld()};
    for (int rank = 1; rank <= kRewardLines; ++rank) lines.push_back(getReward(rank));
    // Marks that the list stops at rank 15 although the ranks go on.
    lines.push_back(ui::plain("......", 20));
    auto* view = place(ScrollView::create({800, 316}, ScrollView::Direction::Vertical), {.at = {80, 29}});
    // Rules and rewards are joined into one column, so the list scrolls them as a single entry.
    ui::fillList(view, {ui::column(lines, 0)}, 16);
}

void CPTIntroductions::back() {
    ShowUtil::showCompetition();
}
