#include "server/campaign/StageTowns.h"

#include <algorithm>

#include "data/rules/Campaign.h"
#include "data/rules/Const.h"
#include "data/rules/Footprint.h"
#include "data/tables/Infos.h"
#include "server/town/Layout.h"
#include "server/world/Rows.h"

namespace server {
namespace {

using Stock = std::vector<BuildingStock>;
using namespace Code;

// The guide's stages and the first chapter bring in the defences one by one, as their stories tell.
const std::map<int, Stock> kFirstTowns = {
    {1, {{TownHall, 1}, {TigerCannon, 1}, {SilverMine, 1}, {Farm, 1}}},
    {2, {{TownHall, 2}, {TigerCannon, 1}, {SilverStorage, 1}, {FoodStorage, 1}, {Farm, 1}, {Wall, 1, 20}}},
    {1001, {{TownHall, 1}, {Camp, 1}, {Farm, 1}, {SilverMine, 1}}},
    {1002, {{TownHall, 1}, {Barrack, 1}, {Farm, 1, 2}, {SilverStorage, 1}}},
    {1003, {{TownHall, 1}, {TigerCannon, 1}, {SilverMine, 1, 2}, {FoodStorage, 1}}},
    {1004, {{TownHall, 2}, {TigerCannon, 1}, {Camp, 1}, {Farm, 2}, {SilverMine, 2}}},
    {1005, {{TownHall, 2}, {TigerCannon, 2}, {SilverStorage, 1}, {Farm, 2, 2}, {Wall, 1, 28}}},
    {1006, {{TownHall, 2}, {ArrowTower, 1}, {Camp, 1, 2}, {SilverStorage, 2}, {SilverMine, 2, 2}}},
    {1007, {{TownHall, 2}, {TigerCannon, 2}, {ArrowTower, 2}, {FoodStorage, 2, 2}, {Farm, 2, 2}, {Wall, 1, 44}}},
    {1008, {{TownHall, 3}, {TigerCannon, 2, 2}, {Barrack, 2}, {Lab, 1}, {SilverMine, 3, 2}, {Wall, 1, 28}}},
    {1009, {{TownHall, 3}, {TigerCannon, 2, 2}, {ArrowTower, 2}, {SilverStorage, 2}, {FoodStorage, 2}, {Wall, 2, 44}}},
    {1010, {{TownHall, 3}, {TigerCannon, 3, 2}, {ArrowTower, 2, 2}, {Camp, 2}, {SilverStorage, 3}, {Wall, 2, 44}}},
};
constexpr int kSecondChapterHall = 4;
// How complete the later towns are for their town hall. A chapter's last town is its stronghold, more complete still.
constexpr int kFirstPercent = 60;
constexpr int kLastPercent = 67;
constexpr int kStrongholdPercent = 20;
constexpr int kTopNpcLevel = 10;
// What grows around the towns of each chapter.
constexpr int kScenery[Campaign::kChapters][2] = {{14004, 14001}, {14101, 14102}, {14001, 14005},
                                                  {14000, 14100}, {14002, 14003}, {14003, 14102}};
constexpr int kSceneryOfEachKind = 5;
constexpr int kAllysDistance = 7;
constexpr int kSecondGuideStage = 71002;

int topHall() {
    return infos().buildingsInfo->getMaxLvModelData(TownHall).lv;
}

// How far a stage lies between the start of the second chapter and the end of the campaign, in percent.
int percentThrough(int position) {
    int before = 0;
    int all = 0;
    for (const auto& [key, stage] : infos().pveCheckpointsInfo->rows()) {
        if (Campaign::chapterOf(stage.chapterID) < 2) continue;
        ++all;
        before += stage.chapterID < position;
    }
    return before * 100 / std::max(all - 1, 1);
}

bool endsChapter(int position) {
    return std::ranges::none_of(infos().pveCheckpointsInfo->rows(),
                                [position](const auto& row) { return row.second.chapterID == position + 1; });
}

Stock stockOf(int position) {
    if (const auto known = kFirstTowns.find(position); known != kFirstTowns.end()) return known->second;
    const int through = percentThrough(position);
    const int percent = kFirstPercent + (kLastPercent - kFirstPercent) * through / 100 +
                        (endsChapter(position) ? kStrongholdPercent : 0);
    Stock stock = typicalBuildings(kSecondChapterHall + (topHall() - kSecondChapterHall) * through / 100, percent);
    // These serve a player's heroes and territory.
    std::erase_if(stock, [](const BuildingStock& entry) {
        return entry.code == HeroCamp || entry.code == Juyitang || entry.code == Fenghuotai;
    });
    return stock;
}

_PveNpcDtoData npc(int code, int hall, CPosition cell, int side) {
    if (Const::isHeroNpc(code)) {
        return {code, std::clamp(hall * kTopNpcLevel / topHall(), 1, kTopNpcLevel), 1, cell.column, cell.row, side};
    }
    const int level = std::min(hall * hall / 3 + 1, infos().heroLvInfo->getMaxLevel());
    return {code, level, 1 + hall / 5, cell.column, cell.row, side};
}

// The client pitches the defending hero's camp itself, so the town only keeps the room for it.
CPosition strikeHeroCamp(std::vector<Building>& town) {
    const auto camp = std::ranges::find(town, HeroCamp, &Building::code);
    const CPosition cell{camp->column, camp->row};
    town.erase(camp);
    return cell;
}

// A few paces before the town, in a clearing.
CPosition clearAllysPlace(std::vector<Building>& town) {
    CPosition cell{Grid::kSize / 2, 0};
    for (const Building& building : town) {
        if (!Const::isObstaclesBuilding(building.code)) cell.row = std::max(cell.row, building.row + kAllysDistance);
    }
    cell.row = std::min(cell.row, Grid::kSize - 1);
    std::erase_if(town, [cell](const Building& building) {
        return Const::isObstaclesBuilding(building.code) &&
               Footprint{cell, kAllysDistance}.overlaps({{building.column, building.row}, footprint(building.code)});
    });
    return cell;
}

// The guide shows where to deploy at a fixed spot of the window, which a town in the map's middle would cover.
void makeWayForGuide(std::vector<Building>& town) {
    for (Building& building : town) {
        building.column += 2;
        building.row -= 2;
    }
    // Scenery that this has pushed to the map's edge.
    std::erase_if(town, [](const Building& building) {
        return building.row < footprint(building.code) || building.column + footprint(building.code) >= Grid::kSize - 1;
    });
}

}  // namespace

_PVEDtoData stageTown(const _PveCheckpointsData& stage) {
    Stock stock = stockOf(stage.chapterID);
    const int hall = stock.front().level;
    for (const int code : kScenery[std::clamp(Campaign::chapterOf(stage.chapterID), 1, Campaign::kChapters) - 1]) {
        stock.push_back({code, 1, kSceneryOfEachKind});
    }
    if (stage.defendNpcSpeaker != 0) stock.push_back({HeroCamp});
    std::vector<Building> town = layOutTown(stock, stage.ID);
    if (stage.ID == kSecondGuideStage) makeWayForGuide(town);
    for (uint64_t id = 0; Building & building : town) building.id = ++id;

    _PVEDtoData map{.stageId = stage.ID};
    if (stage.defendNpcSpeaker != 0) map.npcs.push_back(npc(stage.defendNpcSpeaker, hall, strikeHeroCamp(town), 0));
    if (stage.attackNpcSpeaker != 0) map.npcs.push_back(npc(stage.attackNpcSpeaker, hall, clearAllysPlace(town), 1));
    map.buildings = recordsOf(town);
    return map;
}

}  // namespace server
