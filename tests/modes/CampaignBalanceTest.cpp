#include <cstdlib>

#include <fmt/ranges.h>
#include "data/rules/Campaign.h"
#include "data/rules/Grid.h"
#include "data/rules/HeroGrowth.h"
#include "data/tables/Infos.h"
#include "modes/GameStages.h"
#include "modes/PenetratePanel.h"
#include "modes/PenetrateUtil.h"
#include "pub/Util.h"
#include "scene/BarrackResultLayer.h"
#include "scene/BattleLoading.h"
#include "scene/TopLayer.h"
#include "support/game/RaidJourney.h"
#include "ui/Ui.h"
#include "units/AIFactory.h"
#include "units/AIUtil.h"
#include "units/Building.h"

// Whether a player who has grown as the game means can win each part of the campaign, and a token force cannot
// sweep it. The army is what such a player has when they reach the stage: a town of the stage's own town hall (the
// third at least), the soldiers that the elite stages before it have opened, one level below what that town's
// academy can research, as the game's own settled towns have them, camps filled evenly with each kind, and the heroes
// of the elite stages won last. It lands on the four sides of the town, as a plain player spreads it. A token force
// is a tenth of the soldiers and no hero. No spell is cast.
//
// With WT_BALANCE_SWEEP=1 the list holds every stage, each with both forces, and each fight prints its figures on a
// line that starts "balance:". Each fight needs a process of its own, and ctest lists the fights afresh only for a
// program newer than its last list: touch build/dev/test_modes, then
// WT_BALANCE_SWEEP=1 ctest --test-dir build/dev -R Balance -j4 -V | grep 'balance:'.
namespace {

// The smallest town hall a player has on leaving the guide's stages.
constexpr int kFirstHall = 3;
// A token force is this share of the camps' room.
constexpr int kTokenPercent = 10;
constexpr uint64_t kFirstHeroId = 900'000;
constexpr float kLongestBattle = 400;
constexpr CPosition kSides[] = {
    {0, Grid::kSize / 2}, {Grid::kSize / 2, 0}, {Grid::kSize - 1, Grid::kSize / 2}, {Grid::kSize / 2, Grid::kSize - 1}};

struct Fight {
    int position = 0;
    bool token = false;  // a token force, which must not win three stars
};

void PrintTo(const Fight& fight, std::ostream* out) {
    *out << fight.position << (fight.token ? " token" : " grown");
}

std::string nameOf(const testing::TestParamInfo<Fight>& info) {
    return fmt::format("Stage{}{}", info.param.position, info.param.token ? "Token" : "Grown");
}

std::vector<Fight> fights() {
    if (std::getenv("WT_BALANCE_SWEEP") == nullptr) {
        // The last stage of each chapter and one of its elite stages, the hardest of each chapter in the last sweep
        // (docs/measurements.md), the stages with an ally to keep, and a token force early, midway and late.
        return {{1010}, {2005}, {2006}, {2010}, {3006}, {3010}, {4006},       {4010},       {4012},
                {5005}, {5006}, {5008}, {5012}, {6004}, {6012}, {1005, true}, {3005, true}, {6001, true}};
    }
    constexpr int kStages[] = {10, 10, 10, 12, 12, 12};
    std::vector<Fight> all;
    for (int chapter = 1; chapter <= Campaign::kChapters; ++chapter) {
        for (int place = 1; place <= kStages[chapter - 1]; ++place) {
            all.push_back({chapter * 1000 + place});
            all.push_back({chapter * 1000 + place, true});
        }
    }
    return all;
}

class CampaignBalance : public RaidJourney, public testing::WithParamInterface<Fight> {
protected:
    struct Result {
        int stars = 0;
        int destruction = 0;  // per cent
        int secondsLeft = 0;
    };

    static const _PveCheckpointsData& stageAt(int position) {
        return infos().pveCheckpointsInfo->getPveCheckpointsDataByChapterId(position);
    }

    static bool wonBefore(int stageId, int position) {
        return stageId == 0 || infos().pveCheckpointsInfo->getPveCheckpointsData(stageId).chapterID < position;
    }

    // The highest level that the academy allows and the elite stages before the position have opened; 0 when the
    // soldier is still locked.
    static int openLevel(int code, int labLevel, int position) {
        int open = 0;
        for (int level = 1; level <= infos().soldierInfo->getMaxLevelBySoldierCode(code); ++level) {
            const auto& row = infos().soldierInfo->getSoldierModelData(code, level);
            if (row.laboratoryLevel > labLevel || !wonBefore(row.unlockID, position)) break;
            open = level;
        }
        return open;
    }

    void enterStage(int position) {
        AIFactory::getInstance()->swift2war(WarType::Campaign, std::to_string(stageAt(position).ID));
        waitForBattlefield();
        await("the end of the heroes' speeches", [] { return !TopLayer::get()->isMaskingMovie(); });
        advance(1);
    }

    int hallOfStage(int position) {
        logIn();
        enterStage(position);
        const int hall = building(Code::TownHall)->getLv();
        TopLayer::get()->skipPVEMC();
        troops().warStop();
        return hall;
    }

    // Fills the camps of a town of that hall with the soldiers open at the position, and logs in to it.
    std::map<int, int> raiseArmy(int hall, int position, int percent) {
        server.generateTown(kPlayer, hall);
        server.patch(kPlayer, R"({"troops": {"21000": 1}})");
        logInAgain();
        const int labLevel = troops().getBuildingsByCode(Code::Lab).empty() ? 0 : building(Code::Lab)->getLv();
        std::map<int, int> levels;
        for (const int code : Code::kSoldiers) {
            if (const int open = openLevel(code, labLevel, position); open > 0) levels[code] = std::max(1, open - 1);
        }
        const int room = troops().getMaxSoldierSpace() * percent / 100;
        const int share = room / static_cast<int>(levels.size());
        std::map<int, int> army;
        for (const auto& [code, level] : levels) {
            const int count = share / infos().soldierInfo->getSoldierModelData(code, level).housingSpace;
            if (count > 0) army[code] = count;
        }
        if (army.empty()) army[Code::Knifer] = std::max(1, room);
        std::vector<std::string> researched;
        std::vector<std::string> counts;
        for (const auto& [code, level] : levels) researched.push_back(fmt::format(R"("{}": {})", code, level));
        for (const int code : Code::kSoldiers) counts.push_back(fmt::format(R"("{}": {})", code, army[code]));
        server.patch(kPlayer, fmt::format(R"({{"lab": {{"levels": {{{}}}}}, "troops": {{{}}}}})",
                                          fmt::join(researched, ", "), fmt::join(counts, ", ")));
        if (percent == 100) appointHeroes(hall, position);
        logInAgain();
        return army;
    }

    // The heroes of the elite stages won last, in the hero camps, with the experience of winning every stage before
    // once; stars and skills are those of the game's own settled players.
    void appointHeroes(int hall, int position) {
        std::vector<int> won;
        for (const auto& [key, stage] : infos().pveCheckpointsInfo->rows()) {
            if (stage.unlockID != 0 && stage.chapterID < position) won.push_back(stage.chapterID);
        }
        std::ranges::sort(won, std::greater{});
        std::vector<int> souls;
        for (const int stage : won) {
            if (std::ranges::find(souls, stageAt(stage).defendNpcSpeaker) == souls.end())
                souls.push_back(stageAt(stage).defendNpcSpeaker);
        }
        int exp = 0;
        for (const auto& [key, stage] : infos().pveCheckpointsInfo->rows()) {
            if (Campaign::chapterOf(stage.chapterID) > 0 && stage.chapterID < position) exp += stage.heroexp;
        }
        const int level = HeroGrowth::afterPills({.level = 1}, exp, hall).level;
        const auto camps = troops().getBuildingsByCode(Code::HeroCamp);
        std::vector<std::string> heroes;
        for (size_t index = 0; index < std::min(camps.size(), souls.size()); ++index) {
            const int code = souls[index];
            const int star = std::max(infos().heroInfo->getAllBaseHeroModelData().at(code).star, 1 + hall / 5);
            heroes.push_back(
                fmt::format(R"({{"id": {}, "code": {}, "level": {}, "star": {}, "skillLevel": {}, "campId": {}}})",
                            kFirstHeroId + index, code, level, star, 1 + hall / 5, camps[index]->getDto().uid));
        }
        if (heroes.empty()) return;
        server.patch(kPlayer, fmt::format(R"({{"heroes": [{}]}})", fmt::join(heroes, ", ")));
        logInAgain();
    }

    Result fight(int position, const std::map<int, int>& army) {
        enterStage(position);
        return land(army);
    }

    // Spreads the army and the heroes in the camps over the four sides, and waits for the end.
    Result land(const std::map<int, int>& army) {
        CPosition cells[std::size(kSides)];
        for (size_t side = 0; side < std::size(kSides); ++side) cells[side] = freeCellTowards(kSides[side]);
        for (const auto& [code, count] : army) {
            for (size_t side = 0; side < std::size(kSides); ++side) {
                const int part = count / 4 + (static_cast<int>(side) < count % 4 ? 1 : 0);
                if (part > 0) deploy(code, cells[side].column, cells[side].row, part);
            }
        }
        for (size_t side = 0; const _HeroDtoData& hero : PenetrateUtil::getHero(false)) {
            const CPosition cell = cells[side++ % std::size(kSides)];
            deploy(hero.code, cell.column, cell.row);
        }
        Result result;
        await(
            "the end of the battle",
            [&] {
                if (troops().m_battleDeadline != 0) {
                    result.secondsLeft = (troops().m_battleDeadline - Util::millisecondNow()) / 1000;
                }
                result.destruction = troops().m_destruction;
                return !troops().m_inWar;
            },
            kLongestBattle);
        result.stars = waitForResult()->outcome().stars;
        return result;
    }
};

TEST_P(CampaignBalance, StarsMatchTheArmy) {
    const Fight& case_ = GetParam();
    const int hall = std::max(kFirstHall, hallOfStage(case_.position));
    const auto army = raiseArmy(hall, case_.position, case_.token ? kTokenPercent : 100);
    const Result result = fight(case_.position, army);
    std::string forces;
    for (const _HeroDtoData& hero : database().heroDtoDatas)
        forces += fmt::format(" hero {} lv{}", hero.code, hero.level);
    for (const auto& [code, count] : army)
        if (count > 0) forces += fmt::format(" {}x{}", count, code);
    const std::string line =
        fmt::format("stage {} hall {} {}:{} -> {} stars, {}% destroyed, {} s left", case_.position, hall,
                    case_.token ? "token" : "grown", forces, result.stars, result.destruction, result.secondsLeft);
    std::fprintf(stderr, "balance: %s\n", line.c_str());
    if (case_.token) {
        EXPECT_LT(result.stars, 3) << line;
    } else {
        EXPECT_GT(result.stars, 0) << line;
    }
}

// A territory town of the size that the heroes of a player who has won the campaign up to a stage are offered, and
// only those heroes to take it, as the town's guards are heroes too.
class TerritoryBalance : public CampaignBalance {
protected:
    void press(std::string_view key) {
        tapKey(key);
        advance(0.8f);
    }
};

TEST_P(TerritoryBalance, TheHeroesOfThatPointOfTheCampaignTakeATown) {
    const int position = GetParam().position;
    const int hall = std::max(kFirstHall, hallOfStage(position));
    raiseArmy(hall, position, 100);
    server.patch(kPlayer, R"({"troops": {"21000": 0}, "stamina": 100})");
    logInAgain();
    advance(1.5f);
    tapBuilding(building(Code::Fenghuotai));
    tapCommand("btn.terr.manage");
    if (Navigator::hasValidateBoxing()) press("btn.cancel");
    ASSERT_TRUE(Navigator::find<PenetratePanel>());
    press("city.search.liji");
    await("the scouts", [] { return !BattleLoading::current(); });
    press("city.chakan");
    waitForBattlefield();
    std::string guards;
    if (const auto* defenders = AIUtil::opposingHeroes()) {
        for (const _HeroDtoData& hero : *defenders) guards += fmt::format(" {} lv{}", hero.code, hero.level);
    }
    press("city.gongda");
    const Result result = land({});
    std::string heroes;
    for (const _HeroDtoData& hero : PenetrateUtil::getHero(false))
        heroes += fmt::format(" {} lv{}", hero.code, hero.level);
    const std::string line =
        fmt::format("territory after stage {} hall {}: heroes{} against{} -> {} stars, {}% destroyed, {} s left",
                    position, hall, heroes, guards, result.stars, result.destruction, result.secondsLeft);
    std::fprintf(stderr, "balance: %s\n", line.c_str());
    EXPECT_GT(result.stars, 0) << line;
}

INSTANTIATE_TEST_SUITE_P(Chapters, CampaignBalance, testing::ValuesIn(fights()), nameOf);
// After the war on Dong Zhuo, Guandu and the whole campaign: the small, middle and large towns.
INSTANTIATE_TEST_SUITE_P(Sizes, TerritoryBalance, testing::Values(Fight{2010}, Fight{4012}, Fight{6012}), nameOf);

}  // namespace
