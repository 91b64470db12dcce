// The raider's requests, from the first deployment to the battle record.
#include "server/raid/Raids.h"

#include <ranges>

#include "data/rules/Grid.h"
#include "server/session/AllFeatures.h"
#include "server/store/Store.h"
#include "server/world/Call.h"
#include "server/world/Economy.h"

namespace server {
namespace {

// Scouting, the battle and its result take less than half of this. A raid is settled this long after its search, and a
// tally that a lost connection, a reload or a restart overtook still counts until this long after its battle began.
constexpr int kLongestRaid = 10 * kMinute;
constexpr size_t kMostTombstones = 150;
constexpr int kFoodPerTombstone = 20;

// While the raid is open, and for a while after its battle began. A raid settled while scouting is over: its town may
// have been shielded since, or its owner come home. A world saved without the moment that the battle began counts from
// the search, which came before it.
bool takesWord(const Raid& raid) {
    const int begun = raid.battleBegunAt != 0 ? raid.battleBegunAt : raid.openedAt;
    return raid.open || (raid.battleId != 0 && now() - begun <= kLongestRaid);
}

void requireRaidOn(const Call& call, int opponentId) {
    const Raid& raid = call.player.raid;
    require(opponentId != 0 && opponentId == raid.victimId && takesWord(raid), ErrorId::BadBattleResult);
}

void takeTally(Call& call, const _EndFightingStatisticsData& statistics) {
    requireRaidOn(call, statistics.opponentId);
    require(std::min({statistics.robbedSilver, statistics.robbedFood, statistics.robbedStoreSilver,
                      statistics.robbedStoreFood}) >= 0,
            ErrorId::BadBattleResult);
    beginBattle(call.world, call.player);
    call.player.raid.reported = {.glory = statistics.win ? statistics.gloryChange : -statistics.gloryChange,
                                 .stars = std::min(statistics.stars, 3),
                                 .destruction = std::min(statistics.destruction, 100),
                                 .silver = statistics.robbedSilver,
                                 .food = statistics.robbedFood,
                                 .storeSilver = statistics.robbedStoreSilver,
                                 .storeFood = statistics.robbedStoreFood,
                                 .troopsUsed = statistics.troopsUsed.substr(0, kLongestTroopsText),
                                 .deadSoldiers = statistics.deadSoldiers,
                                 .damageList = statistics.damageList,
                                 .crossbowList = statistics.crossbowList,
                                 .attackingHeroes = statistics.attackingHeroes,
                                 .defendingHeroes = statistics.defendingHeroes,
                                 .robbedList = statistics.robbedList};
}

void start(Call& call, const request::StartRaid& opponent) {
    requireRaidOn(call, opponent.value);
    beginBattle(call.world, call.player);
}

void progress(Call& call, const request::RaidProgress& statistics) {
    takeTally(call, statistics.value);
}

void end(Call& call, const request::EndRaid& statistics) {
    call.ifRefused(reply::RaidEnded{});
    takeTally(call, statistics.value);
    settleRaid(call.world, call.player);
    call.reply(reply::RaidEnded{static_cast<uint64_t>(call.player.raid.battleId)});
}

void abandon(Call& call, const request::AbandonBattle&) {
    settleRaid(call.world, call.player);
}

// Once, for the settled battle.
void storeRecord(Call& call, const request::UploadBattleRecord& upload) {
    call.ifRefused(reply::BattleRecordStored{});
    Raid& raid = call.player.raid;
    require(raid.battleId != 0 && upload.fightId == static_cast<uint64_t>(raid.battleId) && !raid.open &&
                takesWord(raid) && !raid.recordTaken,
            ErrorId::BadBattleResult);
    raid.recordTaken = true;
    call.world.store.put(Battle::kRecordKind, raid.battleId, upload.record);
    call.reply(reply::BattleRecordStored{upload.fightId});
}

// A raider names the victim, who gets the tombstones of the battle, once. In the own town only the guide's last battle
// leaves any, once.
void leaveTombstones(Call& call, const request::UploadTombstones& upload) {
    Raid& raid = call.player.raid;
    const bool inRaid = upload.playerId != 0 && upload.playerId != call.player.id;
    if (inRaid) {
        requireRaidOn(call, upload.playerId);
        require(raid.battleId != 0 && !raid.tombstonesTaken, ErrorId::BadBattleResult);
        raid.tombstonesTaken = true;
    }
    Player& owner = inRaid ? call.world.edit(upload.playerId) : call.player;
    size_t most = upload.tombstones.size();
    if (!inRaid) {
        most = static_cast<size_t>(std::exchange(owner.guideGraves, 0));
        require(most > 0, ErrorId::BadBattleResult);
        owner.tombstones.clear();
    }
    if (owner.computer) return;
    for (const Tombstone& stone : upload.tombstones | std::views::take(most))
        addTombstone(owner, {static_cast<int>(stone.x), static_cast<int>(stone.y)});
}

reply::Tombstones tombstones(World&, Player& player) {
    reply::Tombstones list;
    for (const Cell& cell : player.tombstones) {
        list.items.push_back({static_cast<float>(cell.column), static_cast<float>(cell.row)});
    }
    return list;
}

void collectTombstones(Call& call, const request::CollectTombstones&) {
    const auto count = static_cast<uint16_t>(call.player.tombstones.size());
    gain(call.player, ResourceType::Food, kFoodPerTombstone * count);
    call.player.tombstones.clear();
    call.reply(reply::TombstonesCollected{count});
}

void settleAfterCrash(World& world) {
    for (const auto& [id, player] : world.players()) {
        if (player.raid.open) settleRaid(world, world.edit(id));
    }
}

}  // namespace

void addTombstone(Player& owner, Cell cell) {
    const auto isThere = [&](const Cell& other) { return other.column == cell.column && other.row == cell.row; };
    if (Grid::contains(cell.column, cell.row) && owner.tombstones.size() < kMostTombstones &&
        std::ranges::none_of(owner.tombstones, isThere)) {
        owner.tombstones.push_back(cell);
    }
}

void addRaids(Features& features) {
    features.on(start);
    features.on(progress);
    features.on(end);
    features.on(abandon);
    features.on(storeRecord);
    features.on(leaveTombstones);
    features.on(collectTombstones);
    features.state(tombstones);

    features.reloading.add(settleRaid);
    features.disconnected.add(settleRaid);
    features.started.add(settleAfterCrash);
    features.timePassed.add([](World& world, Player& player) {
        if (now() - player.raid.openedAt > kLongestRaid) settleRaid(world, player);
    });
    features.playerRecord.add([](World& world, Player& player, PlayerDto& dto) {
        const Player* raider = world.find(player.raidedBy);
        dto.m_beingAttacked = raider != nullptr;
        dto.m_attackEndTime = raider ? raider->raid.openedAt : 0;
    });
}

}  // namespace server
