/*
 * Shows the player's own standing in one rankings tab, with a layout chosen by init(). Each layout
 * first asks addName whether there is a rank to show, and adds the place and value if so. The
 * glory tab does more: it can change the player's rank id in playerDto() while it is being built,
 * and the raid bonus next to it is read from that same id afterwards.
 */
#include "modes/MyRanking.h"

#include "data/tables/Infos.h"
#include "modes/GloryDescribe.h"
#include "modes/RankUtil.h"
#include "net/Database.h"
#include "ui/ShowUtil.h"
#include "ui/Ui.h"

namespace {

constexpr float kLineY = 54;
constexpr Vec2 kBadge{115, kLineY};
constexpr float kBadgeScale = 0.7f;
constexpr Color kValue{204, 247, 178};

}  // namespace

bool MyRanking::init(int tab) {
    const _RankingData& ranking = RankUtil::ranking(tab);
    switch (tab) {
        case RankTab::War: createMyWarRanking(ranking); break;
        case RankTab::Gain: createMyMRXRRanking(ranking); break;
        case RankTab::Arena: createMyJJFYRanking(ranking); break;
        // Any tab not named above gets the glory layout.
        default: createMyWSRYRanking(ranking); break;
    }
    return true;
}

// Hands `ranked` back unchanged, so a caller can draw the name or the notice and branch on the
// result in one step.
bool MyRanking::addName(bool ranked) {
    if (ranked) {
        place(ui::label(playerDto().m_playerName, {.size = 32, .stroke = 3, .maxWidth = 230}),
              {.at = {170, kLineY}, .anchor = Anchor::Left});
    } else {
        place(ui::label(tr("Ranking.no.rank"), {.size = 30}), {.at = {ui::kFullWindow.width / 2, kLineY}});
    }
    return ranked;
}

void MyRanking::addPlace(int number, Node* logo, std::string_view value) {
    place(RankUtil::getRankLogo(number, true), {.at = kBadge});
    place(ui::row({logo, ui::digits(value, {.size = 30, .color = kValue})}, 14),
          {.at = {500, kLineY}, .anchor = Anchor::Left});
}

void MyRanking::createMyWarRanking(const _RankingData& ranking) {
    // A place of 0 means unranked here, while the gain and arena tabs go by a value above 0.
    if (!addName(ranking.ownPlace != 0)) return;
    addPlace(ranking.ownPlace, ui::picture("rankList_war_my_logo.png"), std::to_string(ranking.ownValue));
    // The first place has nobody ahead, so there is no distance to show.
    if (ranking.ownPlace == 1) return;
    place(ui::label(tr("Ranking.distance"), {.size = 22, .maxWidth = 150}), {.at = {850, kLineY + 19}});
    place(ui::digits(ranking.ownExtra, {.size = 28, .color = {252, 249, 171}}), {.at = {850, kLineY - 15}});
}

void MyRanking::createMyMRXRRanking(const _RankingData& ranking) {
    if (addName(ranking.ownValue > 0))
        addPlace(ranking.ownPlace, RankUtil::getMRXRRankLogo(), fmt::format("+{}", ranking.ownValue));
    // Outside the condition, so an unranked player sees this line too.
    place(ui::plain(tr("Ranking.MRXR.rank.hightest", ranking.ownExtra, playerDto().m_glory), 18, {214, 213, 212}),
          {.at = {820, kLineY}});
}

void MyRanking::createMyJJFYRanking(const _RankingData& ranking) {
    if (addName(ranking.ownValue > 0))
        addPlace(ranking.ownPlace, RankUtil::getJJFYRankLogo(), std::to_string(ranking.ownValue));
    Node* look = ui::column(
        {ui::picture("jingjichang-pk.png"), ui::label(tr("Ranking.JJC"), {.size = 20, .color = ui::kGold})}, -8);
    // Placed with or without a rank, so an unranked player can still get to the arena from here.
    place(ui::button(look, Callback::unbound([] { ShowUtil::showCompetition(); })), {.at = {880, kLineY}});
}

void MyRanking::createMyWSRYRanking(const _RankingData& ranking) {
    // Placed before the early return, so the shop can be reached without a rank.
    place(ui::button("glory-shop-button.png", Callback::unbound([] { ShowUtil::showGloryShop(); })),
          {.at = {890, kLineY}});
    if (!addName(ranking.ownPlace != 0 && ranking.ownValue != 0)) return;
    place(ui::digits(fmt::format("{}.", ranking.ownPlace), {.maxWidth = 54}), {.at = {52, kLineY - 10}});
    place(RankUtil::getGloryLogo(), {.at = {440, kLineY}});
    place(ui::digits(ranking.ownValue, {.size = 30}), {.at = {474, kLineY}, .anchor = Anchor::Left});
    // Has to run before addRaidBonus, which reads the rank id that this call may change.
    addGloryRank();
    addRaidBonus();
}

// A rank that the glory no longer matches changes before the player's eyes.
void MyRanking::addGloryRank() {
    // A reference, so the assignment in the loop updates the player's data and not a copy.
    int& rankId = playerDto().m_honor;
    const int glory = RankUtil::ranking(RankTab::Glory).ownValue;
    // Made while the old id still holds, so the animation has the old badge to replace.
    Node* badge = place(RankUtil::getPlayerCurWSRYLogo(), {.at = kBadge, .scale = kBadgeScale});
    // Both checks run before the loop starts, so each sees the old rank id. An answer of 0 means
    // no change, any other is the new id.
    for (const int changed : {RankUtil::isRankUp(rankId, glory), RankUtil::isRankDown(rankId, glory)}) {
        if (changed == 0) continue;
        rankId = changed;
        getRankChangeAction(badge, place(RankUtil::getWSRYRankLogo(changed), {.scale = kBadgeScale}));
    }
}

void MyRanking::addRaidBonus() {
    const rankWSRYReward& rank = infos().randWSRYReward->getRankData(playerDto().m_honor);
    Sprite* board = place(ui::picture("rank-WSRY-myrank-widget.png"), {.at = {700, kLineY}});
    ui::holding(board, ui::plain(tr("Ranking.WSRY.rank.lianwang"), 18, kValue), {-8, 16});
    ui::holding(board,
                ui::row({ui::amount("com_small_silver.png", rank.extraSilver, {.size = 19}),
                         ui::amount("com_food_small.png", rank.extraFood, {.size = 19})},
                        16),
                {0, -14});
    place(ui::button("com_info.png", Callback::unbound([] { Navigator::show(GloryDescribe::create()); })),
          {.at = {822, 76}});
}

// The new badge starts 200 above the old one, drops onto it in 0.3 s, swells from 0.7 to 1.2 and
// shrinks back. The old badge stays beneath until the last step, about 1 s in all, so the place is
// not empty during the fall.
void MyRanking::getRankChangeAction(Node* oldBadge, Node* newBadge) {
    const float scale = newBadge->getScale();
    newBadge->setPosition(oldBadge->getPosition() + Vec2(0, 200));
    newBadge->runAction(act::sequence(act::moveTo(0.3f, oldBadge->getPosition()), act::delay(0.2f),
                                      act::scaleTo(0.1f, scale + 0.5f), act::delay(0.2f), act::scaleTo(0.2f, scale),
                                      act::call(Callback{oldBadge, [oldBadge] { oldBadge->removeFromParent(); }})));
}
