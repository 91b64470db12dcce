/*
 * Creates players and furnishes their towns, for a first login as well as for a world that has no
 * players yet. openAccount() gives an unknown account a small fixed town, while seedWorld() makes
 * the computer players and the veteran by way of addSettledPlayer(). All of them go through
 * giveTown(), which has to come before the steps that read the town, such as capacities, camps,
 * the laboratory and the town-hall level. The callers run this inside a World transaction.
 */
#include "server/session/Seeding.h"

#include <algorithm>

#include "data/rules/Conf.h"
#include "data/rules/Const.h"
#include "data/tables/Infos.h"
#include "engine/base/Random.h"
#include "server/army/Army.h"
#include "server/store/Json.h"
#include "server/town/Layout.h"
#include "server/town/Town.h"
#include "server/world/Refusal.h"
#include "server/world/Rows.h"

namespace server {
namespace {

namespace Random = engine::Random;

// Compared with std::string::size(), so it counts bytes: text of three bytes a character may have
// 42 characters.
constexpr size_t kMaxAccountBytes = 128;
// Half the town hall's room: the guide's first victory and its new mine bring silver and food before the Treasury and
// the Granary stand, and a full storage would lose them.
constexpr int kStartingStock = 500;
constexpr int kStartingGold = 500;

struct Placed {
    int code;
    int column;
    int row;
};

// foundTown() hands these cells on as they stand, without layOutTown() or findPlace(), so a
// changed entry has to be checked against both tables by hand.
constexpr Placed kFirstBuildings[] = {
    {Code::TownHall, 20, 20}, {Code::Juyitang, 20, 14}, {Code::Camp, 26, 25}, {Code::WomanHouse, 27, 16}};

// The guide's attackers come in from column 0 between rows 10 and 18, so that side stays clear.
constexpr Placed kFirstObstacles[] = {
    {14000, 8, 3},   {14003, 14, 4},  {14102, 22, 4},  {14001, 28, 7},  {14000, 34, 4},  {14100, 33, 12},
    {14004, 36, 17}, {14002, 34, 23}, {14101, 37, 29}, {14000, 33, 33}, {14005, 27, 33}, {14004, 21, 35},
    {14003, 15, 33}, {14006, 12, 29}, {14102, 6, 34},  {14001, 5, 28},  {14200, 30, 30}, {14000, 36, 37}};

// Three for each town-hall level, from the lowest up: "computer1" to "computer54".
constexpr int kComputers = 54;
constexpr int kComputersPerLevel = 3;
// Indexed by a computer's place within its level. A larger kComputersPerLevel without more entries
// here would compile and leave zeros at the end.
constexpr int kComputerPercents[kComputersPerLevel] = {70, 85, 100};
// Shared by the computer players and the veteran, so that glory follows the town hall on one
// scale.
constexpr int kGloryPerLevel = 130;

constexpr int kVeteranTownHall = 15;
constexpr int kVeteranPercent = 85;
constexpr int kVeteranGold = 50'000;
constexpr int kVeteranStagePercent = 70;
constexpr int kVeteranSpareHeroes = 5;
constexpr int kVeteranDecorations[] = {15000, 15003, 15004, 15007};

// Multiplies in 64 bits, so a large storage cannot overflow before the division. The result is cut
// towards zero: 70 percent of 7 is 4.
int percentOf(int whole, int percent) {
    return static_cast<int>(int64_t{whole} * percent / 100);
}

// Stocks are set outright rather than added, so this suits only a player who has nothing yet.
// Obstacles take the same path as buildings, and giveTown() tells them apart by their code.
void foundTown(Player& player) {
    std::vector<Building> town;
    const auto add = [&](const Placed& placed) {
        town.push_back({.code = placed.code, .level = 1, .column = placed.column, .row = placed.row});
    };
    std::ranges::for_each(kFirstBuildings, add);
    std::ranges::for_each(kFirstObstacles, add);
    giveTown(player, town);
    player.silver = player.food = kStartingStock;
    player.gold = kStartingGold;
    player.stamina = kFullStamina;
    setGlory(player, 0);
}

// Adds a separate entry for each obstacle, since each code is drawn anew.
void addObstacles(std::vector<BuildingStock>& stock, int count) {
    for (int i = 0; i < count; ++i) stock.push_back({randomObstacleCode()});
}

// Draws heroes that the player lacks, no better than the town hall warrants, and stations them while camps are free.
void addHeroes(Player& player, int spares) {
    const int townHall = player.townHallLevel();
    std::vector<int> codes;
    for (const auto& [code, row] : infos().heroInfo->getAllBaseHeroModelData()) {
        // The quality limit rises by one every four levels: 1 for town halls 1 to 3, 2 from level
        // 4, and 4 at level 15.
        if (Const::isHero(code) && !Const::isMaterial(code) && row.quality <= 1 + townHall / 4) codes.push_back(code);
    }
    std::vector<uint64_t> camps;
    for (const Building& building : player.buildings) {
        if (building.code == Code::HeroCamp) camps.push_back(building.id);
    }
    // The added entries are 0, which stands for no camp. Three camps and five spares make eight
    // draws, the last five of them unstationed.
    camps.resize(camps.size() + spares);
    for (const uint64_t camp : camps) {
        if (codes.empty()) return;
        const auto drawn = codes.begin() + Random::below(static_cast<int>(codes.size()));
        // At town hall 15 the level is drawn between 30 and 60 and then capped by the table, the
        // skill level is 4, and a hero whose base star is lower is raised to 4 stars.
        player.heroes.push_back(
            {.id = player.newId(),
             .code = *drawn,
             .level = std::min(Random::between(2 * townHall, 4 * townHall), infos().heroLvInfo->getMaxLevel()),
             .star = std::max(infos().heroInfo->getAllBaseHeroModelData().at(*drawn).star, 1 + townHall / 5),
             .skillLevel = 1 + townHall / 5,
             .talentType = Random::between(1, Const::kTalentTypes),
             .talentLevel = 1,
             .campId = camp});
        // Keeps a hero from being drawn twice. It has to follow the push above, which still reads
        // the code through this iterator.
        codes.erase(drawn);
    }
}

// One level short of what the laboratory allows.
void addResearch(Player& player) {
    const Building* lab = player.firstBuilding(Code::Lab);
    if (!lab) return;
    for (const auto& known :
         {infos().soldierInfo->getSoldiersByLabLv(lab->level), infos().spellInfo->getSpellsByLabLv(lab->level)}) {
        // A kind allowed up to level 5 is stored at 4. One allowed up to 2 would come down to 1,
        // and gets no entry.
        for (const auto& [code, level] : known) {
            if (level > 2) player.lab.levels[code] = level - 1;
        }
    }
}

// Shares a part of the camps' room evenly among the first kinds of soldier.
void addSoldiers(Player& player, int kinds, int percent) {
    const int room = percentOf(armyCapacity(player), percent);
    // Dividing what is left by the kinds still to come passes each rounding loss on to the next.
    // With room for 100 and three kinds, the first share is 33; if soldiers of 8 fill 32 of it,
    // the next share is 68 / 2 = 34.
    for (int kind = kinds - 1; kind >= 0; --kind) {
        const int code = Code::kSoldiers[kind];
        const int share = (room - armySpaceUsed(player)) / (kind + 1);
        // Each kind gets at least one soldier, however small its share. The inner limit avoids a
        // division by zero for a row without housing space.
        player.troops[code] = std::max(1, share / std::max(1, unitRow(code, 1).housingSpace));
    }
}

// Named by the text "lord.ACCOUNT" in the server's language, which the name keeps.
Player& addSettledPlayer(World& world, const std::string& account, const std::vector<BuildingStock>& stock) {
    Player& player = world.addPlayer(account);
    player.name = tr(fmt::format("lord.{}", account));
    player.guide.finished = true;
    player.createdAt = now() - 100 * kDay;
    player.stamina = kFullStamina;
    // Has to precede addResearch(), which looks for the laboratory among the player's buildings.
    giveTown(player, layOutTown(stock, Random::next()));
    addResearch(player);
    return player;
}

void addComputer(World& world, int index) {
    // Indexes 0 to 2 give town hall 1, and index 53 gives 18.
    const int townHall = 1 + index / kComputersPerLevel;
    std::vector<BuildingStock> stock = typicalBuildings(townHall, kComputerPercents[index % kComputersPerLevel]);
    addObstacles(stock, Random::between(5, 10));
    Player& player = addSettledPlayer(world, fmt::format("computer{}", index + 1), stock);
    player.computer = true;
    // The fixed part grows by a third of a level's glory with each index: 0, 43, 86, 130. The
    // random part is below 65, so neighbours may overlap.
    setGlory(player, index * kGloryPerLevel / kComputersPerLevel + Random::below(kGloryPerLevel / 2));
    restock(player);
    addHeroes(player, 0);
    // A beginner's first army is no match for a hero.
    if (townHall <= 2) {
        // The heroes stay with the player, only without a camp.
        for (Hero& hero : player.heroes) hero.campId = 0;
    }
    // One kind of soldier at town hall 1, two at 2 and 3, and so on until the table of kinds is
    // used up.
    addSoldiers(player, std::min<int>(1 + townHall / 2, std::size(Code::kSoldiers)), 60);
    // Comes last, so that the features see the player with town, heroes and army in place.
    world.features.computerSeeded(world, player);
}

void winStages(Player& player, int percent) {
    std::vector<int> stages = stagesInPlayOrder();
    // Keeps the first stages in play order, so no gap is left before a won one: 70 percent of 10
    // stages are the first 7. A percentage above 100 would append stages numbered 0.
    stages.resize(percentOf(static_cast<int>(stages.size()), percent));
    for (const int stage : stages) player.stageStars[stage] = 3;
}

void addVeteran(World& world) {
    std::vector<BuildingStock> stock = typicalBuildings(kVeteranTownHall, kVeteranPercent);
    for (const int code : kVeteranDecorations) stock.push_back({code, 1, 2});
    addObstacles(stock, 6);
    Player& player = addSettledPlayer(world, "veteran", stock);
    player.gold = kVeteranGold;
    player.vipExp = VIPInfo::getVIPExp(constant("soulbox.vipLeve"));
    // capacity() is asked only now that addSettledPlayer() has given the town.
    player.silver = percentOf(capacity(player, ResourceType::Silver), 70);
    player.food = percentOf(capacity(player, ResourceType::Food), 70);
    // Comes to 14 * 130 = 1820, where the glory of the computers with the same town hall begins.
    setGlory(player, (kVeteranTownHall - 1) * kGloryPerLevel);
    addHeroes(player, kVeteranSpareHeroes);
    addSoldiers(player, std::size(Code::kSoldiers), 80);
    for (const int code : Code::kSoldiers) player.lab.unlocked[code] = player.levelOf(code);
    for (const int code : Code::kSpells) player.lab.unlocked[code] = player.levelOf(code);
    // One of each spell, and room for another.
    for (const int code : Code::kSpells) player.troops[code] = 1;
    if (Building* forge = player.firstBuilding(Code::SpellForge))
        forge->level = topLevel(forge->code, kVeteranTownHall);
    // This loop and the next rely on the item codes from small to large being consecutive.
    for (int code = Code::SmallExpPill; code <= Code::LargeExpPill; ++code) player.items[code] = 30;
    for (int code = Code::SmallMaterial; code <= Code::LargeMaterial; ++code) player.items[code] = 20;
    winStages(player, kVeteranStagePercent);
    world.features.veteranSeeded(world, player);
}

}  // namespace

Player& openAccount(World& world, const std::string& account) {
    // Known accounts return before the check below, so the spelling is judged only when a player
    // is about to be added.
    if (const Player* known = world.findByAccount(account)) return world.edit(known->id);
    // Anything else could be stored under another spelling, and never be found again.
    require(!account.empty() && account.size() <= kMaxAccountBytes && Json::isText(account), ErrorId::BadAccount);
    Player& player = world.addPlayer(account);
    foundTown(player);
    world.features.created(world, player);
    return player;
}

// Does not look for accounts that exist already; the server calls it only while the world has no
// players.
void seedWorld(World& world) {
    for (int index = 0; index < kComputers; ++index) addComputer(world, index);
    addVeteran(world);
}

void giveTown(Player& player, const std::vector<Building>& buildings) {
    // The list passed in must not be the player's own buildings, which are emptied before it is
    // read.
    player.buildings.clear();
    for (const Building& building : buildings) {
        // The changes below go to the player's stored building, not to the caller's list.
        Building& added = player.add(building);
        if (Const::isObstaclesBuilding(added.code)) hideRewards(added);
        if (isProducer(added)) added.collectedAt = now() - kHour;
    }
    // A camp is remembered by its building's id, and the buildings with those ids have just been
    // removed.
    for (Hero& hero : player.heroes) hero.campId = 0;
}

void restock(Player& computer) {
    for (const int resource : {ResourceType::Silver, ResourceType::Food}) {
        // Depends on the storages that stand, so the town has to be given first.
        stock(computer, resource) = percentOf(capacity(computer, resource), Random::between(35, 85));
    }
    for (Building& building : computer.buildings) {
        if (!isProducer(building)) continue;
        // Nothing is left in the producer itself; the collection time, one to five hours back,
        // stands for what it has made since.
        building.silver = building.food = 0;
        building.collectedAt = now() - Random::between(kHour, 5 * kHour);
    }
}

}  // namespace server
