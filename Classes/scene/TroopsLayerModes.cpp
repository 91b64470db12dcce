/*
 * Schedules and lands the attackers of an invasion, and settles the result of invasions, campaign
 * stages, arena duels and territory towns. The waves are worked out in full by queueWaves and then
 * taken off m_waves as their time comes. When a battle is over, showBattleRestult calls one of the
 * result methods, which works out the reward, opens the result screen and reports to the server.
 * Loot left in m_robbedSilver and m_robbedFood is added to the player's resources after that, so a
 * result method must leave there only what is really to be paid.
 */
#include "data/rules/Campaign.h"
#include "data/rules/StringUtil.h"
#include "data/tables/Infos.h"
#include "modes/PenetrateUtil.h"
#include "net/DataInteraction.h"
#include "net/Database.h"
#include "platform/sdk/Analytics.h"
#include "pub/AudioUtils.h"
#include "pub/Ledger.h"
#include "pub/Util.h"
#include "scene/BarrackResultLayer.h"
#include "units/AIUtil.h"
#include "units/Surroundings.h"
#include "units/soldiers/SoldierBase.h"

namespace {

constexpr int kWaveGapMs = 10'000;
constexpr int kSpawnGapMs = 200;
constexpr int kLastGuidedInvasion = 4;  // up to this one the camera follows each wave
constexpr int kEliteStageType = 2;
constexpr int kChapterStep = 1000;
constexpr int kLastChapterWithSuccessor = 6020;

// Somewhere along the edge, around the place where a wave enters.
Vec2 spawnPoint(Vec2 entry, int code) {
    // The shift is half the spread minus the draw: with a spread of 16, a draw of 3 moves the
    // entry by 8 - 3 = 5 cells. The shock machine gets half the usual spread.
    const int spread = code == Code::ShockMachine ? 8 : 16;
    const float shift = static_cast<float>(spread / 2 - Random::below(spread));
    // An entry on the left or right edge is moved along its row number, any other along its column
    // number, so the unit stays on the edge it enters by.
    const bool onSide = entry.x == 0 || entry.x == Grid::kSize - 1;
    const Vec2 cell = entry + (onSide ? Vec2(0, shift) : Vec2(shift, 0));
    return Util::colRow2Point(static_cast<int>(cell.x), static_cast<int>(cell.y), 1);
}

// The verdict is played first because the outcome is moved into the screen and must not be read
// afterwards.
void showResult(BarrackResultLayer::Outcome outcome) {
    BattleResults::playVerdict(outcome.win);
    auto* screen = BarrackResultLayer::create();
    screen->initWithParrams(std::move(outcome));
    screen->show();
}

// A stage without a record counts as 0 stars.
int bestStars(int stageId) {
    const auto& stages = Database::getInstance()->pveServerDatas;
    const auto found = stages.find(stageId);
    return found != stages.end() ? found->second.stars : 0;
}

// The chapter the player has reached is not ahead: at 1003, chapter 1004 is ahead and 1003 is not.
bool isAheadOfPlayer(int chapterId) {
    return infos().pveCheckpointsInfo->getChapterIdById(playerDto().m_passingCheckpoint) < chapterId;
}

void noteProgress(const _PveCheckpointsData& row, bool win, int stars) {
    auto& stages = Database::getInstance()->pveServerDatas;
    const auto found = stages.find(row.ID);
    // Without a record for the stage nothing is noted, and the player's checkpoint does not move
    // either.
    if (found == stages.end()) return Log::line("we do not find 112");
    _PVEDtoServerDataExceptBuilding& progress = found->second;
    if (win && progress.stageType == kEliteStageType) ++progress.challengeCount;
    // Keeps the best result: one star after an earlier three leaves three.
    progress.stars = std::max(progress.stars, stars);
    if (!win || row.chapterID > kLastChapterWithSuccessor) return;

    const PveCheckpointsInfo& table = *infos().pveCheckpointsInfo;
    // The first chapter of the next thousand, used when the table has no chapterID + 1: from 1012
    // this gives (1 + 1) * 1000 + 1 = 2001.
    const int nextChapter = (row.chapterID / kChapterStep + 1) * kChapterStep + 1;
    const _PveCheckpointsData& next = table.getPveCheckpointsDataByChapterId(
        table.isPveCheckpointsDataExistByChapterId(row.chapterID + 1) ? row.chapterID + 1 : nextChapter);
    // The checkpoint only moves forward, so winning an old stage again does not set the player
    // back.
    if (!isAheadOfPlayer(next.chapterID)) return;
    playerDto().m_passingCheckpoint = next.ID;
    Log::write("the Database::getInstance()->m_dto.m_passingCheckpoint pve is {}", next.ID);
}

// Moves a town from the list of targets to the list of held towns. If it was not among the targets
// nothing is added, so a repeated call does not enter it twice.
void occupy(const _PenetrateData& town, const _Territory& territory) {
    Database* database = Database::getInstance();
    if (std::erase_if(database->penetrateDatas, [&](const auto& found) { return found.cityId == town.cityId; }) == 0)
        return;
    const int now = StringUtil::getSecondsServerCurrentTime();
    // Times are server seconds; the last one is when the town's yield runs out, counted from now.
    database->cityDatas.push_back({town.cityId, town.cityCode, 0, now, now + territory.resourceTotalTime});
}

}  // namespace

// Lays out every spawn of the stage in advance, with its place and its due time in milliseconds
// from the start.
void TroopsLayer::queueWaves() {
    m_waves.clear();
    m_focusedWave = 0;
    // One turn from 0 to 3 is drawn for the whole invasion, so the rows keep their positions
    // relative to each other while the sides vary between battles.
    const int turn = Util::millisecondNow() % 4;
    for (const _EvelSoldier& row : infos().evilInfo->getEvilSoldiersByStageId(playerDto().m_evilInvadeStage)) {
        for (int i = 0; i < row.num; ++i) {
            // The fourth unit (i = 3) of a row in wave 2 is due at 1 * 10000 + 3 * 200 = 10600 ms.
            m_waves.push_back({row.wave, row.code, (row.wave - 1) * kWaveGapMs + i * kSpawnGapMs,
                               spawnPoint(mapWay(turn + row.pos), row.code), row.lv, row.star, row.skillLv, row.talent,
                               row.talentLv});
        }
    }
}

void TroopsLayer::spawnDueWaves() {
    // Time since the start, derived from the deadline: with a war time of 180000 ms and 170000 ms
    // still to go, 180000 - 170000 gives 10000.
    const int elapsed = vars().m_sysConf->getPropInt("war.around.time") + Util::millisecondsSince(m_battleDeadline);
    for (size_t i = 0; i < m_waves.size();) {
        // A copy, since the entry is erased below while its values are still needed.
        const waveSos spawn = m_waves[i];
        const _HeroDtoData hero{.code = spawn.code,
                                .level = spawn.level,
                                .star = spawn.star,
                                .skillLevel = spawn.skillLevel,
                                .talentType = spawn.talentType,
                                .talentLevel = spawn.talentLevel};
        SoldierBase* unit =
            spawn.dueTime < elapsed ? landAttacker(spawn.code, spawn.level, spawn.position, &hero) : nullptr;
        if (!unit) {
            // The index advances only past entries that stay queued; erasing one brings the next
            // entry to the same index.
            ++i;
            continue;
        }
        Log::write("i send at : {}，code={}", elapsed, spawn.code);
        m_waves.erase(m_waves.begin() + static_cast<ptrdiff_t>(i));
        AudioUtils::playSound(Sound::kDeploy);
        unit->findTargetAction();
        // Only the first unit of each new wave draws the camera; later units of the same wave fail
        // the comparison with m_focusedWave.
        if (playerDto().m_evilInvadeStage <= kLastGuidedInvasion && spawn.wave > m_focusedWave) {
            m_focusedWave = spawn.wave;
            AIUtil::cameraFocusOn(unit);
        }
    }
}

void TroopsLayer::emenyComingResult(bool win) {
    BarrackResultLayer::Outcome outcome{.warType = WarType::Invasion, .win = win, .stars = 1};
    if (win) {
        const _EvelRewards reward = infos().evilInfo->getEvilRewardsByStageId(playerDto().m_evilInvadeStage);
        outcome.glory = reward.glory;
        // Splits the reward into what the storages keep and what is lost, and the screen shows
        // both.
        const Stored silver = BattleResults::store({.silver = reward.silver});
        outcome.silver = silver.kept.silver;
        outcome.lost = silver.lost;
        // A fragment code of 0 or less means that the stage gives no fragment.
        if (reward.frag > 0) {
            Database::getInstance()->addItem(reward.frag, reward.fragNum);
            outcome.drops.push_back({DropItems::HeroFragment, reward.frag, reward.fragNum});
        }
    }
    showResult(std::move(outcome));
    DataInteraction::getInstance()->updateEvilInvadeStage(win);
}

// Works out pay and loot, shows the screen, then reports and notes progress. noteProgress has to
// come last: the pay depends on the earlier best stars and the choice of screen on the checkpoint
// before this win.
void TroopsLayer::passStage(const _PVEDtoData& stage, bool win) {
    // The guide only lent these.
    if (vars().m_flagBeginner) {
        for (int code : {Code::Pikka, Code::Imortal, Code::FlyBoom}) vars().m_troopCounts[code] = 0;
    }
    const PveCheckpointsInfo& table = *infos().pveCheckpointsInfo;
    if (!table.isPveCheckpointsDataExist(stage.stageId)) Log::write("ERROR!!!stateId={}", stage.stageId);
    const _PveCheckpointsData& row = table.getPveCheckpointsData(stage.stageId);
    const Campaign::Pay pay =
        Campaign::stagePays(stage.stageId, bestStars(stage.stageId), getStar(), vars().m_flagBeginner);
    const Drops drops = pay.loot ? BattleResults::rollStageDrops(row) : Drops{};
    // From here on the robbed amounts are what the storages keep, and the lost part survives only
    // in loot for the screen.
    Stored loot = BattleResults::store({m_robbedSilver, m_robbedFood});
    m_robbedSilver = loot.kept.silver;
    m_robbedFood = loot.kept.food;
    _CheckpointsEndFightingStatisticsData result{
        .stageId = stage.stageId,
        .stars = getStar(),
        .silver = m_robbedSilver,
        .food = m_robbedFood,
        .drops = BattleResults::dropsText(drops),
        .deadSoldiers = deadSoldiers(),
        .sweepTickets = static_cast<int>(std::ranges::count(drops, DropItems::SweepTicket, &DropItems::type))};

    BattleResults::playVerdict(win);
    AudioUtils::stopBgMusic();
    if (!pay.loot) {
        // showBattleRestult adds these two to the player's resources later, so they have to be
        // zero when the stage pays no loot.
        m_robbedSilver = m_robbedFood = 0;
        loot = {};
    }
    HeroResults heroes = pay.experience ? makeHeroWarResult() : HeroResults{};
    auto* screen = BarrackResultLayer::create();
    // The screen with the unlock appears only while the next chapter is still ahead of the player.
    if (isSpecialStage() && isAheadOfPlayer(row.chapterID + 1)) {
        screen->initWithParrams4PVESpecial(win, result.stars, row.unlockID, row.unlockLevel, std::move(heroes), drops);
    } else {
        screen->initWithParramsPVE(win, result.stars, loot, std::move(heroes), drops);
    }
    screen->show();

    // If no troops were sent there is nothing to report, and no earnings are entered.
    if (!m_sentCounts.empty()) {
        // Read only now, after makeHeroWarResult has granted the experience.
        result.heroes = getHeroData(true);
        DataInteraction::getInstance()->checkpointsEndFightingStatistics(result);
        if (result.food > 0) Ledger::earned(ResourceType::Food, result.food, "foodSilver.pve");
        if (result.silver > 0) Ledger::earned(ResourceType::Silver, result.silver, "foodSilver.pve");
    }
    Database::getInstance()->m_battleResultFlag = win;
    if (win) AnalyticsCurrency::onReward(stage.goldAward, tr("yuanbao.pve"));
    // A battle in the guide leaves the campaign progress as it was.
    if (!vars().m_flagBeginner) noteProgress(row, win, result.stars);
}

void TroopsLayer::arenaResult() {
    const Database* database = Database::getInstance();
    // The duel is won when no defending hero can be found.
    const bool win = !AIUtil::getHeroByCode(kAnyCode, Side::Defender);
    showResult({.warType = WarType::Arena, .win = win, .stars = 1});

    std::string lineUp;
    for (const _HeroDtoData& hero : database->competitionHeros)
        lineUp += fmt::format("{},{},{};", hero.code, hero.level, hero.star);
    const auto* argument = warRecord<std::string>();
    // The arena's war record is the opponent's id as text; without a record the id is 0.
    const int opponentId = argument ? StringUtil::toInt(*argument) : 0;
    const auto opponent =
        std::ranges::find(database->competitionPlayers, opponentId, &_CompetitionPlayersData::playerId);
    const std::string name = opponent != database->competitionPlayers.end() ? opponent->name : "";
    Log::write("name {}", name);
    DataInteraction::getInstance()->competitionFightEnd(opponentId, name, win, lineUp);
}

void TroopsLayer::territoryResult(const _PenetrateData& town, bool win) {
    // A town that the table does not know yields nothing, and cannot be held.
    const _Territory* territory = infos().vrlRobcity->getTerritory(town.cityCode);
    const int resource = territory ? territory->resourceType : 0;
    // A lost battle, or a town missing from the table, yields 0, and that is also what the server
    // is told.
    const int amount = win && territory ? PenetrateUtil::cityCanRobNum(&town) : 0;

    BarrackResultLayer::Outcome outcome{.warType = m_warType, .win = win, .stars = getStar()};
    if (PenetrateUtil::isRecievedToFenghuotai(resource)) {
        // If 500 were won and the tower keeps 300, the screen shows 300 gained and 200 lost. The
        // server call below still gets the full 500.
        const int kept = PenetrateUtil::beaconTowerKeeps(resource, amount);
        (resource == ResourceType::Silver ? outcome.silver : outcome.food) = kept;
        (resource == ResourceType::Silver ? outcome.lost.silver : outcome.lost.food) = amount - kept;
    } else if (win && territory) {
        // Other yields become a drop: a pill carries its own resource code, and yuanbao has -1 in
        // that place.
        outcome.drops.push_back(Const::isJingYanDan(resource) ? DropItems{DropItems::ExpPill, resource, amount}
                                                              : DropItems{DropItems::Yuanbao, -1, amount});
    }
    showResult(std::move(outcome));
    if (win && territory) occupy(town, *territory);
    DataInteraction::getInstance()->robCityFightFinish(town.cityId, town.held, town.ownerName, resource, amount, win,
                                                       getStar(), troopsUsed(true));
}
