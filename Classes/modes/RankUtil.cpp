/*
 * Chooses the received list for a ranking tab, builds the pictures that mark places and glory
 * ranks, and compares a player's rank with the one his glory earns. The emblem overloads form a
 * chain: the player's own honour is taken as a rank id, the rank table turns that id into level
 * and type, and these two choose the pictures. Nothing is kept here between calls.
 */
#include "modes/RankUtil.h"

#include "data/tables/Infos.h"
#include "net/Database.h"
#include "ui/Ui.h"

namespace {

constexpr int kPodium = 3;

const RandWSRYReward& gloryRanks() {
    return *infos().randWSRYReward;
}

}  // namespace

// Answers a reference into the database, not a copy. The glory list also serves for a tab that has
// no case of its own.
const _RankingData& RankUtil::ranking(int tab) {
    const Database& database = *Database::getInstance();
    switch (tab) {
        case RankTab::War: return database.rankingListData;
        case RankTab::Gain: return database.rankingMRXRData;
        case RankTab::Arena: return database.rankingJJFYData;
        default: return database.rankingWSRYData;
    }
}

Sprite* RankUtil::getRankItemBg(int rowIndex) {
    return ui::picture(rowIndex % 2 ? "rankList_item_bg.png" : "rankList_item_bg1.png");
}

// Places 1 to 3 have a picture each. Any other place shares picture 4, where the number sits 5
// higher.
Sprite* RankUtil::getRankLogo(int place, bool own) {
    const bool podium = place >= 1 && place <= kPodium;
    auto* badge = ui::picture(fmt::format("rankList_{}_{}.png", own ? "my" : "player", podium ? place : kPodium + 1));
    auto* number = ui::digits(place, {.size = own ? 26.f : 23.f, .outline = {62, 27, 19}, .maxWidth = 44});
    return ui::holding(badge, number, {0, podium ? 0 : 5});
}

Sprite* RankUtil::getWarLogo() {
    return ui::picture("rankList_war_player_logo.png");
}

Sprite* RankUtil::getGloryLogo() {
    return ui::picture("main_glory.png");
}

Sprite* RankUtil::getMRXRRankLogo() {
    return ui::picture("rank-MRXR-logo.png");
}

Node* RankUtil::getJJFYRankLogo() {
    return ui::row(
        {ui::picture("victory-flag.png"),
         ui::label(tr("Ranking.JJFY.vic.num.text"), {.size = 18, .color = {97, 42, 12}, .outline = {253, 243, 214}})},
        0);
}

Sprite* RankUtil::getWSRYRankLogo(int level, int type) {
    auto* badge = ui::picture(fmt::format("rank-WSRY-level{}.png", level));
    // Level 0 and the top level carry no type mark, whatever their type.
    if (type == 0 || level == 0 || level == kTopGloryLevel) return badge;
    // The pictures are numbered against the type, so type 1 takes picture 3 and type 3 takes
    // picture 1.
    badge->place(ui::picture(fmt::format("com_glory_type{}.png", 4 - type)), {.at = {badge->width() / 2, 20}});
    return badge;
}

Sprite* RankUtil::getWSRYRankLogo(int rankId) {
    const rankWSRYReward& rank = gloryRanks().getRankData(rankId);
    return getWSRYRankLogo(rank.level, rank.type);
}

Sprite* RankUtil::getPlayerCurWSRYLogo() {
    return getWSRYRankLogo(playerDto().m_honor);
}

// Rank ids grow with the rank, so only a greater id counts as a rise.
int RankUtil::isRankUp(int rankId, int glory) {
    const int reached = gloryRanks().getRankDataByGlory(glory, true).ID;
    return reached > gloryRanks().getRankData(rankId).ID ? reached : 0;
}

int RankUtil::isRankDown(int rankId, int glory) {
    const int kept = gloryRanks().getRankDataByGlory(glory, false).ID;
    return kept < gloryRanks().getRankData(rankId).ID ? kept : 0;
}
