/*
 * Fills the rules window for glory ranks: a ladder of pedestals, one for each level, and below the
 * text the player's present reward and the next one. init() passes the recess that addFrame
 * returns to addLadder, then looks up both rewards by the rank id in playerDto().m_honor. The
 * figures come from the randWSRYReward table.
 */
#include "modes/GloryDescribe.h"

#include "data/tables/Infos.h"
#include "modes/RankListPanel.h"
#include "net/Database.h"
#include "ui/ShowUtil.h"
#include "ui/Ui.h"

namespace {

constexpr int kTopLevel = RankUtil::kTopGloryLevel;

const RandWSRYReward& ranks() {
    return *infos().randWSRYReward;
}

std::vector<Node*> bonusOf(const rankWSRYReward& rank) {
    return {ui::amount("com_small_silver.png", rank.extraSilver, {.size = 19}),
            ui::amount("com_food_small.png", rank.extraFood, {.size = 19})};
}

// Each level's pedestal is taller than the last, with the emblem on its top.
Node* getLvSprite(int level) {
    const bool top = level == kTopLevel;
    // Height grows by 30 a level, from 100 at level 1, while the top level has a fixed 250. All
    // that stands on the card is placed from `summit`, so it follows the height.
    auto* card = top ? ui::slice("rank-WSRY-guize-bg2.png", {130, 250})
                     : ui::slice("rank-WSRY-guize-bg1.png", {112, 70 + 30 * level});
    const Vec2 summit(card->width() / 2, card->height());
    card->place(RankUtil::getWSRYRankLogo(level, 0), {.at = summit + Vec2(0, 6), .scale = top ? 1 : 0.8f});
    card->place(ui::label(tr(fmt::format("GloryDescribe.level.{}", level)), {.size = 18, .maxWidth = 100}),
                {.at = summit - Vec2(0, top ? 60 : 46)});
    // The glory shown for a level is the need of its rank of type 1.
    auto* need =
        ui::digits(fmt::format("{}+", ranks().getRankData(level, 1).honorNeed), {.size = 20, .color = {248, 244, 135}});
    card->place(ui::row({need, ui::fitted("main_glory.png", {28, 28})}, 2), {.at = summit - Vec2(0, top ? 88 : 74)});
    if (top) {
        std::vector<Node*> lines = bonusOf(ranks().getRankData(kTopLevel, 1));
        lines.insert(lines.begin(), ui::label(tr("GloryDescribe.topReward"), {.size = 18, .color = ui::kGold}));
        card->place(ui::column(lines, 4), {.at = {summit.x, 68}});
    }
    return card;
}

void addLadder(Node* recess) {
    recess->place(ui::picture("rank-WSRY-guize-line1.png"), {.at = {400, 42}});
    recess->place(ui::picture("rank-WSRY-guize-line2.png"), {.at = {240, 262}});
    std::vector<Node*> grades{ui::plain(tr("GloryDescribe.grades"), 18)};
    for (int mark = 3; mark >= 1; --mark)
        grades.push_back(ui::fitted(fmt::format("com_glory_type{}.png", mark), {32, 32}));
    recess->place(ui::row(grades), {.at = {24, 300}, .anchor = Anchor::Left});
    for (int level = 1; level <= kTopLevel; ++level) {
        // Anchored at the bottom, so the pedestals share one floor and differ at the top; level 3
        // stands at 92 + 144 * 2 = 380.
        recess->place(getLvSprite(level), {.at = {92 + 144 * (level - 1), 14}, .anchor = Anchor::Bottom});
    }
}

}  // namespace

bool GloryDescribe::init() {
    if (!RulesWindow::init()) return false;
    addLadder(addFrame({this, &GloryDescribe::back}));
    place(ui::plain(tr("GloryDescribe.describeLabel"), 20), {.at = {kTextX, 530}})->setMaxWidth(660);
    const int rankId = playerDto().m_honor;
    addReward("GloryDescribe.currentReward", ranks().getRankData(rankId), 460);
    // The next rank is the following id, except that an id of 0 goes to kFirstRank.
    const rankWSRYReward& next = ranks().getRankData(rankId == 0 ? RandWSRYReward::kFirstRank : rankId + 1);
    // A record of level 0 gets no row, so the present reward then stands alone.
    if (next.level != 0) addReward("GloryDescribe.nextReward", next, 382);
    return true;
}

// `y` is the middle of the frame and the caption stands 35 above it, so the rows at 460 and 382 do
// not run into each other.
void GloryDescribe::addReward(const char* captionKey, const rankWSRYReward& rank, float y) {
    place(ui::plain(tr(captionKey), 20), {.at = {kTextX, y + 35}});
    Sprite* frame = place(ui::picture("rank-WSRY-guize-reward-bg.png"), {.at = {kTextX, y}});
    frame->place(RankUtil::getWSRYRankLogo(rank.level, rank.type), {.at = {40, frame->height() / 2}, .scale = 0.55f});
    ui::holding(frame, ui::row(bonusOf(rank), 40), {24, 0});
}

void GloryDescribe::back() {
    Navigator::show(RankListPanel::create());
    ShowUtil::showNetLoading();
}
