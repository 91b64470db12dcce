// Raids, visits, replays, the campaign, territory towns, the arena, rankings and the reports on them.
#include "data/Vars.h"
#include "data/rules/Campaign.h"
#include "data/rules/Parse.h"
#include "data/rules/Territory.h"
#include "data/tables/Infos.h"
#include "engine/services/Settings.h"
#include "net/DataInteraction.h"
#include "net/Network.h"
#include "net/replies/Handlers.h"
#include "scene/In_attackPanel.h"
#include "scene/MainScene.h"
#include "ui/MainUILayer.h"
#include "units/AIFactory.h"

namespace replies {
namespace {

// An upper limit on the reports defendRecordListReturn picks out as unseen, and so also on those
// whose glory it sums.
constexpr size_t kMaxUnseenReports = 4;
constexpr int kWarRankingTab = 5;
constexpr int kGloryRankingTab = 4;  // the ranking of gains too
constexpr int kArenaRankingTab = 7;

// Does nothing without a main scene. It takes a plain function pointer, so a lambda passed here
// cannot capture anything.
void postToScene(void (*call)()) {
    if (MainScene::existing()) post(call);
}

void searchFightPlayerInfoReturn(const reply::Opponent& found, const MessageHead& head) {
    FightPlayerInfo& opponent = DataInteraction::getInstance()->m_fightPlayerInfo;
    // Only the two lists and the error are touched on failure; the other fields keep the values of
    // the last opponent. The callback runs in either case and has to look at the error.
    if (head.m_errorId < 0) {
        opponent.buildings.clear();
        opponent.heroes.clear();
        opponent.error = head.m_errorId;
    } else {
        opponent = found.value;
    }
    runCallback(head, opponent);
}

void visitYouReturn(const reply::VisitedTown& visited, const MessageHead& head) {
    VisitPlayerInfo& town = DataInteraction::getInstance()->m_visitPlayerInfo;
    if (head.m_errorId == ErrorId::None) {
        town = visited.value;
    } else {
        Log::line("visitYouReturn error!!!");
    }
    // Runs after an error as well, and then receives the town stored by the last successful
    // answer.
    runCallback(head, town);
}

void endFightingStatisticsReturn(const reply::RaidEnded& fight, const MessageHead& head) {
    // Stored before the callback runs, so that code reading m_lastFightId from there finds the
    // fight that just ended.
    database().m_lastFightId = fight.uid;
    runCallback(head, fight.uid);
}

void battleFinishReturn(const reply::RaidOnPlayerEnded&) {
    postToScene(In_attackPanel::reGetData);
}

void fightingPlaybackDataReturn(const reply::Replay& replay, const MessageHead& head) {
    database().fightingPlaybackData = replay.value;
    // A replay without buildings cannot be shown. Its callback is dropped instead of run, so that
    // it does not wait for an answer that has already come, and the failure goes to AIFactory.
    if (replay.value.buildings.empty()) {
        dropCallback(head);
        postToScene([] { AIFactory::getInstance()->recordViewFail(); });
    } else {
        runCallback(head, replay.value);
    }
}

void defendRecordListReturn(const reply::DefenceReports& reports) {
    database().defendRecords = reports.items;
    auto& unseen = database().unseenDefendRecords;
    // The full list has come, so the unseen reports and their glory total are built anew and not
    // added to.
    unseen.clear();
    playerDto().m_unseenGloryChange = 0;
    for (const auto& report : reports.items) {
        // The list is walked in the order received, so the first four unseen reports are kept and
        // later ones are passed over.
        if (report.seen || unseen.size() == kMaxUnseenReports) continue;
        unseen.push_back(report);
        // The change is signed by the outcome: a win with 12 and a loss with 8 sum to 4. Only the
        // reports kept above count.
        playerDto().m_unseenGloryChange += report.win ? report.gloryChange : -report.gloryChange;
    }
    reachLoadState(LoadState::Done);
    // While the town is still loading, the reports are only stored; the panel is shown for them
    // once the player is in the game.
    if (Vars::getInstance()->m_inGame && !unseen.empty()) postToScene(In_attackPanel::showEnemyAttack);
}

void rankDefendRecordDataReturn(const reply::RankDefenceReports& reports, const MessageHead& head) {
    database().rankDefendRecords = reports.items;
    runCallback(head);
}

void revengeDatasReturn(const reply::RevengeLocks& locks) {
    // The reply holds the complete set of locks, so the old ones go first.
    database().revengeDatas.clear();
    for (const auto& lock : locks.items) database().revengeDatas.emplace(lock.attackerId, lock.endTime);
    reachLoadState(LoadState::Revenge);
}

// The device keeps "day of the year,count" for each stage.
int fragmentDropsToday(int stageId) {
    const auto stored = Parse::toInts(Settings::getString(fmt::format("stages{}", stageId)), ",");
    // With "45,3" stored, the answer is 3 on day 45 and 0 on any other, so a new day needs no
    // reset. Fewer than two numbers, as when nothing was stored yet, also give 0. The day is taken
    // from server time, not the device's clock.
    return stored.size() >= 2 && stored[0] == Clock::localTime(serverTime()).tm_yday ? stored[1] : 0;
}

void checkpointsInfoExceptBuildingReturn(const reply::CampaignProgress& progress) {
    database().pveServerDatas.clear();
    database().pveStageIds.clear();
    int firstUnopened = 0;
    // A copy, because the daily count comes from the device and is filled in before the stage is
    // stored.
    for (auto stage : progress.items) {
        stage.dailyCount = fragmentDropsToday(stage.stageId);
        // Picks the first guide stage without stars, in the order received. If stages 1, 2 and 3
        // have 3, 0 and 0 stars, the result is 2; if each has stars it stays 0.
        if (stage.stageType == Campaign::GuideStage && stage.stars == 0 && firstUnopened == 0)
            firstUnopened = stage.stageId;
        database().pveServerDatas.emplace(stage.stageId, stage);
        // The ids are kept apart from the lookup by id, in the order in which the server listed
        // the stages.
        database().pveStageIds.push_back(stage.stageId);
    }
    playerDto().m_firstOpenCheckpoint = firstUnopened;
    playerDto().m_passingCheckpoint = Campaign::currentStage(progress.items);
    reachLoadState(LoadState::Campaign);
}

void queryCheckpointsInfoReturn(const reply::Stage& received, const MessageHead& head) {
    // A reference to the stored record, so the progress, name and story filled in below end up in
    // the Database and not only in the callback's argument.
    _PVEDtoData& stage = database().m_pveDtoData = received.value;
    const auto& row = infos().pveCheckpointsInfo->getPveCheckpointsData(stage.stageId);
    // The reply lacks the progress, which checkpointsInfoExceptBuildingReturn stored earlier. A
    // stage without an entry gets a default one.
    stage.progress = database().pveServerDatas[stage.stageId];
    stage.name = stageName(row);
    stage.describe = stageStory(row);
    runCallback(head, stage);
}

void citySearchInfoReturn(const reply::CityFound& found, const MessageHead& head) {
    // A search finds one town, which takes the place of whatever earlier searches left.
    database().penetrateDatas = {found.value};
    // The deadline is not sent but counted from the moment of arrival, on the server's clock.
    database().penetrateDatas.front().readyDeadline = serverTime() + Territory::kReadySeconds;
    runCallback(head);
}

void citysInfoReturn(const reply::Cities& cities) {
    database().cityDatas = cities.items;
    // A list that arrives while the town is not yet open belongs to loading, so old search results
    // are dropped. During play they stay.
    if (!Vars::getInstance()->m_inGame) database().penetrateDatas.clear();
}

void cityOneCityInfoReturn(const reply::CityGarrison& garrison, const MessageHead& head) {
    VisitPlayerInfo& town = DataInteraction::getInstance()->m_visitPlayerInfo;
    if (head.m_errorId == ErrorId::None) {
        // Only these two lists are given, so the other fields fall back to their defaults and
        // nothing of a town visited before remains.
        town = {.buildings = garrison.buildings, .heroes = garrison.heroes};
    } else {
        Log::line("cityOneCityInfoReturn error!!!");
    }
    runCallback(head, town);
}

// Shared by both sorts of report: the caller names the list and, as a member pointer, the HUD
// counter that goes with it.
template <class Report>
void addUnreadReport(std::vector<Report>& reports, const Report& report, int MainUILayer::*unreadCount) {
    // The newest report goes to the front.
    reports.insert(reports.begin(), report);
    postToHud([unreadCount](MainUILayer& hud) {
        // The counter lives in the HUD, so it is raised inside the posted call, just before the
        // refresh that reads it.
        ++(hud.*unreadCount);
        hud.refreshWarReportCount();
    });
}

void singleCityDefendReturn(const reply::NewCityReport& report) {
    addUnreadReport(database().cityDefendDatas, report.value, &MainUILayer::m_unreadCityDefendCount);
}

void singleCompetitionDefendDatasReturn(const reply::NewArenaReport& report) {
    addUnreadReport(database().jjcDefendDatas, report.value, &MainUILayer::m_unreadJJCDefendCount);
}

void competitionPlayersReturn(const reply::ArenaOpponents& arena, const MessageHead& head) {
    // The reply brings the player's own rank along with the opponents, and both are stored before
    // the callback runs.
    playerDto().m_competitionRank = arena.ownRank;
    database().competitionPlayers = arena.opponents;
    runCallback(head);
}

void competitionStatusReturn(const reply::ArenaStatus& status, const MessageHead& head) {
    playerDto().m_competitionStatus = status.value;
    runCallback(head);
}

// The tab and the row count are set after the copy, which would otherwise overwrite them with the
// received values. The tab is chosen by the client, not taken from the server.
void storeRanking(_RankingData& stored, const _RankingData& received, int tab) {
    stored = received;
    stored.tab = tab;
    stored.rowCount = static_cast<int>(received.rows.size());
}

// For the rankings whose rows name no server.
void placeOnOwnServer(_RankingData& ranking) {
    for (auto& row : ranking.rows) row.serverNumber = playerDto().m_serverNumber;
}

void rankingListDataReturn(const reply::WarRanking& received, const MessageHead& head) {
    storeRanking(database().rankingListData, received.ranking, kWarRankingTab);
    runCallback(head);
}

void rankingWSRYDataReturn(const reply::GloryRanking& received, const MessageHead& head) {
    storeRanking(database().rankingWSRYData, received.ranking, kGloryRankingTab);
    runCallback(head);
}

void rankingMRXRDataReturn(const reply::GainRanking& received, const MessageHead& head) {
    _RankingData& ranking = database().rankingMRXRData;
    storeRanking(ranking, received.ranking, kGloryRankingTab);
    // A ranking of gains has no place for players who gained nothing or lost, so rows at 0 or
    // below are removed from the stored copy.
    std::erase_if(ranking.rows, [](const auto& row) { return row.value <= 0; });
    placeOnOwnServer(ranking);
    runCallback(head);
}

void rankingJJFYDataReturn(const reply::ArenaRanking& received, const MessageHead& head) {
    storeRanking(database().rankingJJFYData, received.ranking, kArenaRankingTab);
    // Must follow storeRanking, which replaces the rows and with them any server number set
    // earlier.
    placeOnOwnServer(database().rankingJJFYData);
    runCallback(head);
}

}  // namespace

// The last two replies carry full lists of reports and replace those that addUnreadReport has been
// extending.
Handlers warHandlers() {
    return {
        on(searchFightPlayerInfoReturn),
        on(visitYouReturn),
        on(endFightingStatisticsReturn),
        on(battleFinishReturn),
        on(fightingPlaybackDataReturn),
        on(defendRecordListReturn),
        on(rankDefendRecordDataReturn),
        on(revengeDatasReturn),
        on(checkpointsInfoExceptBuildingReturn),
        on(queryCheckpointsInfoReturn),
        on(citySearchInfoReturn),
        on(citysInfoReturn),
        on(cityOneCityInfoReturn),
        on(singleCityDefendReturn),
        on(singleCompetitionDefendDatasReturn),
        on(competitionPlayersReturn),
        on(competitionStatusReturn),
        on(rankingListDataReturn),
        on(rankingWSRYDataReturn),
        on(rankingMRXRDataReturn),
        on(rankingJJFYDataReturn),
        replaces<reply::CityReports>(&Database::cityDefendDatas),
        replaces<reply::ArenaReports>(&Database::jjcDefendDatas),
    };
}

}  // namespace replies
