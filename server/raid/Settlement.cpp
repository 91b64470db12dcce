// What a raid does to both sides.
#include "data/rules/Const.h"
#include "data/rules/Destruction.h"
#include "data/rules/FormulaUtil.h"
#include "data/tables/Infos.h"
#include "net/wire/Replies.h"
#include "server/raid/Raids.h"
#include "server/session/Session.h"
#include "server/store/Json.h"
#include "server/store/Store.h"
#include "server/town/Town.h"
#include "server/world/Refusal.h"
#include "server/world/Rows.h"

namespace server {
namespace {

// A new report goes to the front of the list, so the ones dropped beyond this number are the
// oldest, and their stored battles go with them.
constexpr size_t kMostReports = 20;
// Counted per victim from the moment a revenge battle begins, not from when the raid is opened or
// settled.
constexpr int kRevengeCoolDown = 4 * kHour;

// The bounds are uneven: 91 percent gives 16 hours, 90 still gives 12, 40 gives 12 and 39 gives
// none.
int shieldTime(int destruction) {
    return destruction > 90 ? 16 * kHour : destruction >= 40 ? 12 * kHour : 0;
}

// By building and resource. The list repeats a building with growing amounts.
std::map<std::pair<uint64_t, int64_t>, int64_t> largestThefts(std::string_view list) {
    std::map<std::pair<uint64_t, int64_t>, int64_t> thefts;
    for (const auto& entry : parseEntries(list, 3)) {
        int64_t& amount = thefts[{entry[0], entry[1]}];
        // The amounts are running totals, so the largest counts and not the sum: 100 and then 250
        // for one mine means 250 taken.
        amount = std::max(amount, entry[2]);
    }
    return thefts;
}

// Only the final tally says which producers were robbed; without it, each gives in proportion to what it holds.
std::string guessThefts(const Player& victim, int code, int resource, int64_t total) {
    // Two mines holding 300 and 100 share a total of 200 as 150 and 50. The division rounds down,
    // so the parts may add up to slightly less than the total.
    int64_t held = 0;
    for (const Building& building : victim.buildings) held += building.code == code ? produce(victim, building) : 0;
    std::string list;
    for (const Building& building : victim.buildings) {
        // Skipping when nothing is held also keeps the division below from dividing by zero.
        if (building.code != code || held == 0 || total <= 0) continue;
        list += fmt::format("{},{},{};", building.id, resource, total * produce(victim, building) / held);
    }
    return list;
}

// The ids in a damage list of what was destroyed; its shorter entries are producers that were only hurt.
std::set<uint64_t> destroyedIds(std::string_view damageList) {
    std::set<uint64_t> ids;
    for (const auto& entry : parseEntries(damageList, 4)) ids.insert(entry[0]);
    return ids;
}

// What a raid can take from the town as the battle found it: the storages' share, and each producer's and beacon
// tower's by building and resource.
struct Lootable {
    int silverInStores = 0;
    int foodInStores = 0;
    // Keyed like the result of largestThefts, so that a claimed theft can be looked up here
    // directly.
    std::map<std::pair<uint64_t, int64_t>, int> held;
};

// The storages' share comes from the standing noted when the battle began, not from what the
// victim owns now. A beacon tower holds both resources and so gets two entries, a mine or farm
// one.
Lootable lootableIn(const Battle& battle, const Standing& victim, int townHallLevel, float rate) {
    Lootable loot{.silverInStores = FormulaUtil::lootInStorages(victim.silver, townHallLevel, rate),
                  .foodInStores = FormulaUtil::lootInStorages(victim.food, townHallLevel, rate)};
    for (const Building& building : battle.buildings) {
        const bool beacon = building.code == Code::Fenghuotai;
        if (building.code == Code::SilverMine || beacon)
            loot.held[{building.id, ResourceType::Silver}] = FormulaUtil::lootInProducer(building.silver, rate);
        if (building.code == Code::Farm || beacon)
            loot.held[{building.id, ResourceType::Food}] = FormulaUtil::lootInProducer(building.food, rate);
    }
    return loot;
}

// Tallies are running totals, and a raid can be reopened and settled again. Each settlement
// therefore applies only the difference between the tally settled last and the present one, and
// then stores the present one as settled.
class Settlement {
public:
    // The order of the fields matters here: the tally is built from the raid and the settled
    // tally, and the fallen are read from the tally, so each must be declared after what it uses.
    Settlement(World& world, Player& raider, Player& victim)
        : m_world(world),
          m_raider(raider),
          m_victim(victim),
          m_raid(raider.raid),
          m_before(m_raid.settled),
          m_tally(highestOf(m_before, m_raid.reported)),
          m_battle(battleOf(world, m_raid.battleId)),
          m_fallen(destroyedIds(m_tally.damageList)) {}

    // The rules come first, since the later steps rely on the corrected tally and on the loot
    // limits found there. Storing the tally comes last: m_before refers to that same field, and
    // every difference would be zero after it.
    void apply() {
        keepWithinRules();
        moveGlory();
        payRaider();
        applyDeaths(m_raider, m_tally.deadSoldiers, m_before.deadSoldiers);
        applyHeroResults(m_raider, m_tally.attackingHeroes, m_before.attackingHeroes, m_raid.own.heroes,
                         fightLearning(fightExp(), m_tally.stars, std::nullopt, m_raider.townHallLevel()));
        countDestroyed();
        // A computer player repairs and rearms at once.
        if (!m_victim.computer) {
            robVictim();
            damageTown();
            report();
        }
        m_raid.settled = m_tally;
    }

private:
    static Battle battleOf(World& world, int64_t battleId) {
        // Without a stored document the battle has no buildings, so nothing counts as newly fallen
        // and the fight gives no experience.
        const std::optional<std::string> document = world.store.get(Battle::kKind, battleId);
        return document ? Json::to<Battle>(*document) : Battle{};
    }

    // The battle runs on the raider's client, whose word is taken for what fell. The rest follows from that by the
    // rules: the score, the glory and the loot that the town held.
    void keepWithinRules() {
        // The town hall is kept out of both counts and passed on by itself. With a town hall and
        // ten other attackable buildings, four of which fell, counted is 10 and remaining is 6.
        int counted = 0, remaining = 0;
        bool townHallFell = false;
        for (const Building& building : m_battle.buildings) {
            const bool fell = m_fallen.contains(building.id);
            if (building.code == Code::TownHall) townHallFell |= fell;
            if (building.code == Code::TownHall || !Const::isCanAtkBuilding(building.code)) continue;
            ++counted;
            remaining += !fell;
        }
        const RaidScore score = withinScore({m_tally.destruction, m_tally.stars}, counted, remaining, townHallFell);
        m_tally.destruction = score.destruction;
        m_tally.stars = score.stars;
        // Worked out after the stars are corrected, and from the glories both had when the battle
        // began, so that settling again starts from the same figures.
        m_tally.glory =
            FormulaUtil::raidGlory(m_tally.stars, m_raid.own.glory, m_raid.victim.glory, constant("rob.golory.fact"));

        const auto townHall = std::ranges::find(m_battle.buildings, Code::TownHall, &Building::code);
        // A battle without a town hall is treated as level 0.
        const int townHallLevel = townHall != m_battle.buildings.end() ? townHall->level : 0;
        const float rate =
            FormulaUtil::getTownHallSubRate(townHallLevel, m_raider.townHallLevel(), vipOf(m_raider).level);
        // Must be filled before fromProducers is called below, which reads it.
        m_lootable = lootableIn(m_battle, m_raid.victim, townHallLevel, rate);
        // The storages' part is limited before the totals, whose upper bound builds on it. A claim
        // of 500 against a share of 300 becomes 300; if the producers give 100, the total can be
        // 400 at most.
        m_tally.storeSilver = std::clamp(m_tally.storeSilver, 0, m_lootable.silverInStores);
        m_tally.storeFood = std::clamp(m_tally.storeFood, 0, m_lootable.foodInStores);
        // The raider gets no more than the victim gives: the storages' share and what the producers give.
        m_tally.silver = std::clamp(m_tally.silver, 0, m_tally.storeSilver + fromProducers(ResourceType::Silver));
        m_tally.food = std::clamp(m_tally.food, 0, m_tally.storeFood + fromProducers(ResourceType::Food));
    }

    // What the producers that the robbed list names give of a resource, each within its share; while the battle has no
    // list yet, the share of every mine or farm, among which the thefts are then guessed.
    int fromProducers(int resource) const {
        // Summed in 64 bits and cut to the range of an int at the end, so that many large amounts
        // cannot overflow.
        int64_t sum = 0;
        if (m_tally.robbedList.empty()) {
            const int code = resource == ResourceType::Silver ? Code::SilverMine : Code::Farm;
            for (const Building& building : m_battle.buildings) {
                // The lookup cannot fail, as lootableIn made an entry for each mine and farm of
                // this same battle.
                if (building.code == code) sum += m_lootable.held.at({building.id, resource});
            }
        }
        // Adds nothing when the list is empty, so only one of the two loops contributes.
        for (const auto& [source, total] : largestThefts(m_tally.robbedList)) {
            const auto held = m_lootable.held.find(source);
            // A claim on a building or resource that the battle did not hold counts for nothing; a
            // claim of 250 on a mine whose share is 180 counts as 180.
            if (source.second == resource && held != m_lootable.held.end())
                sum += std::min<int64_t>(total, held->second);
        }
        return static_cast<int>(std::min<int64_t>(sum, INT32_MAX));
    }

    // The combat power of what fell, times the activity's factor. The walls are not named among the fallen.
    int64_t fightExp() const {
        int64_t power = 0;
        for (const Building& building : m_battle.buildings) {
            // This covers the whole battle up to now, not just what fell since the last
            // settlement.
            if (building.code == Code::Wall || m_fallen.contains(building.id)) power += rowOf(building).combatPower;
        }
        return power * activitySpeed(HeroGrowth::kExperienceActivity);
    }

    // With 300 settled and 450 in the tally this gives 150. It stays at zero if the corrected
    // tally is lower than what was settled, so nothing is taken back.
    int more(int RaidTally::*amount) const { return std::max(0, m_tally.*amount - m_before.*amount); }
    // Holds only in the settlement where the stars rise from none, which keeps the reward for
    // winning from being paid twice.
    bool newlyWon() const { return m_tally.stars > 0 && m_before.stars == 0; }

    // The pointer leads into m_battle and is valid only as long as this settlement.
    const Building* foundInBattle(uint64_t id) const {
        const auto building = std::ranges::find(m_battle.buildings, id, &Building::id);
        return building != m_battle.buildings.end() ? &*building : nullptr;
    }

    // What fell since the last settlement, of the town as the battle found it.
    std::vector<const Building*> newlyFallen() const {
        // Both the raider's events and the victim's damage start from this result. They agree
        // because neither tally's damage list changes between them.
        const std::set<uint64_t> counted = destroyedIds(m_before.damageList);
        std::vector<const Building*> fallen;
        for (const uint64_t id : m_fallen) {
            const Building* building = foundInBattle(id);
            // An id that the battle does not know is dropped, whatever the damage list says.
            if (building && !counted.contains(id)) fallen.push_back(building);
        }
        return fallen;
    }

    // Since the last settlement, which may be a while ago: the glories may have moved meanwhile.
    void moveGlory() {
        // The difference may be negative. If 10 was settled and the tally now says 25, the raider
        // gains 15 and the victim loses 15, each from the present glory.
        const int gained = m_tally.glory - m_before.glory;
        setGlory(m_raider, m_raider.glory + gained);
        setGlory(m_victim, m_victim.glory - gained);
    }

    void payRaider() {
        for (const auto& [resource, amount] : {std::pair{ResourceType::Silver, more(&RaidTally::silver)},
                                               std::pair{ResourceType::Food, more(&RaidTally::food)}}) {
            if (amount == 0) continue;
            gain(m_raider, resource, amount);
            m_world.emit(m_raider, {Event::Looted, resource, amount});
        }
        if (const int stars = more(&RaidTally::stars); stars > 0) m_world.emit(m_raider, {Event::StarsWon, 0, stars});
        // What follows is paid once for each raid, while the loot and stars above may come in
        // several parts.
        if (!newlyWon()) return;
        // The rank is that of the honor the raider had when the battle began.
        const rankWSRYReward& rank = infos().randWSRYReward->getRankData(m_raid.own.honor);
        gain(m_raider, ResourceType::Silver, rank.extraSilver);
        gain(m_raider, ResourceType::Food, rank.extraFood);
        m_world.emit(m_raider, {Event::RaidWon});
        if (m_raid.revenge) m_world.emit(m_raider, {Event::RevengeTaken});
    }

    void countDestroyed() {
        for (const Building* building : newlyFallen())
            m_world.emit(m_raider, {Event::BuildingDestroyed, building->code});
    }

    void robVictim() {
        // The victim may have spent some since the battle began, so the balance stops at zero.
        m_victim.silver = std::max(0, m_victim.silver - more(&RaidTally::storeSilver));
        m_victim.food = std::max(0, m_victim.food - more(&RaidTally::storeFood));
        if (m_tally.robbedList.empty()) {
            // The guess is kept in the tally and so becomes part of what is settled; the next
            // settlement can then subtract what was already taken from each producer.
            m_tally.robbedList =
                guessThefts(m_victim, Code::SilverMine, ResourceType::Silver, m_tally.silver - m_tally.storeSilver) +
                guessThefts(m_victim, Code::Farm, ResourceType::Food, m_tally.food - m_tally.storeFood);
        }
        auto taken = largestThefts(m_before.robbedList);
        for (const auto& [source, total] : largestThefts(m_tally.robbedList)) {
            Building* building = m_victim.findBuilding(source.first);
            const int64_t most = m_lootable.held.contains(source) ? m_lootable.held.at(source) : 0;
            // If the list says 250, the share is 180 and 100 was taken before, 80 is taken now. If
            // an earlier guess took more than the list now says, the lower bound keeps it at
            // nothing.
            const auto amount =
                static_cast<int>(std::clamp<int64_t>(std::min(total, most) - taken[source], 0, INT32_MAX));
            // The building may have gone from the town since the battle found it.
            if (!building || amount == 0) continue;
            if (isProducer(*building)) {
                takeProduce(m_victim, *building, amount);
            } else {
                // What is not a producer keeps its stock in its own fields, so the amount is
                // subtracted there directly.
                int& held = source.second == ResourceType::Silver ? building->silver : building->food;
                held = std::max(0, held - amount);
            }
        }
    }

    void damageTown() {
        for (const Building* fallen : newlyFallen()) {
            Building* building = m_victim.findBuilding(fallen->id);
            if (!building) continue;
            building->ruined = true;
            // A sprung trap leaves the town altogether, while other buildings stay in it as ruins.
            if (Const::isTrapsBuilding(building->code)) removeBuilding(m_victim, building->id);
        }
        spendBolts();
        woundDefenders();
        if (const int seconds = shieldTime(m_tally.destruction); seconds > 0) {
            // Counted from the opening of the raid, so settling it late or twice does not lengthen
            // the shield. A longer one that the victim already has is kept.
            m_victim.shieldEndTime = std::max(m_victim.shieldEndTime, m_raid.openedAt + seconds);
        }
    }

    // The victim loses the bolts shot since the last settlement, from what the battle found.
    void spendBolts() {
        // Holds what each tower had at the last settlement: the bolts the battle found, lowered to
        // the rest named in the settled list.
        std::map<int64_t, int64_t> left;
        for (const Building& tower : m_battle.buildings) {
            if (tower.code == Code::XBow) left[static_cast<int64_t>(tower.id)] = tower.ammunition;
        }
        for (const auto& entry : parseEntries(m_before.crossbowList, 2)) {
            if (left.contains(entry[0])) left[entry[0]] = std::clamp<int64_t>(entry[1], 0, left[entry[0]]);
        }
        for (const auto& entry : parseEntries(m_tally.crossbowList, 2)) {
            Building* tower = m_victim.findBuilding(entry[0]);
            const auto was = left.find(entry[0]);
            if (!tower || was == left.end()) continue;
            // With 20 left at the last settlement and 12 now, 8 were shot. Subtracting those,
            // instead of setting the rest, keeps bolts that the victim loaded meanwhile. A rest
            // above 20 counts as none shot.
            const int64_t shot = was->second - std::clamp<int64_t>(entry[1], 0, was->second);
            tower->ammunition = static_cast<int>(std::max<int64_t>(0, tower->ammunition - shot));
        }
    }

    // Those who defended and fell since the last settlement. The raider has no say in their experience.
    void woundDefenders() {
        // A zero in the fourth field marks a hero who fell. Those already settled are left out
        // below, or a later settlement would start their healing anew.
        std::set<int64_t> fallenBefore;
        for (const auto& entry : parseEntries(m_before.defendingHeroes, 4)) {
            if (!entry[3]) fallenBefore.insert(entry[0]);
        }
        for (const auto& entry : parseEntries(m_tally.defendingHeroes, 4)) {
            Hero* hero = m_victim.findHero(entry[0]);
            // Only heroes stored with the battle as defenders can be wounded, whichever ids the
            // tally names.
            const bool defended =
                std::ranges::find(m_battle.heroes, static_cast<uint64_t>(entry[0]), &Hero::id) != m_battle.heroes.end();
            if (hero && defended && !entry[3] && !fallenBefore.contains(entry[0]))
                hero->healEndTime = now() + infos().heroLvInfo->getHeroLvExp(hero->level).recover;
        }
    }

    // A report that a later tally leaves as it was stays as the victim saw it.
    void report() {
        DefenceReport told{.battleId = m_raid.battleId,
                           .time = m_raid.openedAt,
                           .attackerId = m_raider.id,
                           .attackerName = m_raider.shownName(),
                           .attackerLevel = m_raider.townHallLevel(),
                           .attackerGlory = m_raider.glory,
                           .silver = m_tally.silver,
                           .food = m_tally.food,
                           .glory = -m_tally.glory,
                           .stars = m_tally.stars,
                           .destruction = m_tally.destruction,
                           .troops = m_tally.troopsUsed};
        // The figures that decide whether a report has changed. The raider's name, level and glory
        // are not among them, so a change in those alone does not rewrite it.
        const auto figures = [](const DefenceReport& report) {
            return std::tie(report.silver, report.food, report.glory, report.stars, report.destruction, report.troops);
        };
        std::vector<DefenceReport>& reports = m_victim.reports;
        auto entry = std::ranges::find(reports, m_raid.battleId, &DefenceReport::battleId);
        if (entry != reports.end() && figures(*entry) == figures(told)) return;
        if (entry == reports.end()) {
            // The iterator must be replaced, since inserting makes the old one invalid. The event
            // below comes only with a raid's first report.
            entry = reports.emplace(reports.begin());
            if (m_tally.stars == 0) m_world.emit(m_victim, {Event::DefenceWon});
        }
        *entry = std::move(told);
        // The battle is forgotten in the body, before the step removes the report that holds its
        // id.
        for (; reports.size() > kMostReports; reports.pop_back()) forgetBattle(m_world, reports.back().battleId);
    }

    World& m_world;
    Player& m_raider;
    Player& m_victim;
    Raid& m_raid;
    // Refers to the raid's own field, which apply overwrites at its end.
    const RaidTally& m_before;
    RaidTally m_tally;
    const Battle m_battle;
    const std::set<uint64_t> m_fallen;
    // Empty until keepWithinRules fills it.
    Lootable m_lootable;
};

void release(World& world, const Player& raider, Player& victim) {
    // Another raider may hold the victim by now, and that hold must stay.
    if (victim.raidedBy != raider.id) return;
    victim.raidedBy = 0;
    if (Session* session = world.session(victim); session && session->waitingOutRaid) {
        session->reportsDue = true;
        world.push(victim, reply::RaidOnPlayerEnded{});
    }
}

}  // namespace

// Gives the first reason that applies, in this order, or ErrorId::None. A shield that ends at this
// very second no longer counts.
int raidObstacle(World& world, const Player& victim) {
    if (!victim.guide.finished || isBanned(victim) || victim.townHallLevel() == 0) return ErrorId::NoOpponent;
    if (victim.raidedBy != 0) return ErrorId::PlayerUnderAttack;
    if (world.session(victim)) return ErrorId::PlayerOnline;
    return victim.shieldEndTime > now() ? ErrorId::PlayerShielded : ErrorId::None;
}

// Returns a copy with only those heroes who are not healing and whose camp still stands in the
// town.
std::vector<Hero> defenders(const Player& player) {
    std::vector<Hero> heroes = player.heroes;
    std::erase_if(heroes, [&](const Hero& hero) {
        const auto isCamp = [&](const Building& camp) { return camp.id == hero.campId && camp.code == Code::HeroCamp; };
        return hero.healEndTime > now() || std::ranges::none_of(player.buildings, isCamp);
    });
    return heroes;
}

void openRaid(World& world, Player& raider, Player& victim, int moment) {
    // Must come first, because the raider's raid is overwritten below and anything unsettled in it
    // would be lost.
    settleRaid(world, raider);
    // Nobody has a report through which to ask for a battle against a computer player.
    if (const Player* last = world.find(raider.raid.victimId); last && last->computer) {
        forgetBattle(world, raider.raid.battleId);
    }
    // The fresh raid has no battle id yet, which tells beginBattle that the battle is still to be
    // set up.
    raider.raid = {.victimId = victim.id, .open = true, .openedAt = moment};
    victim.raidedBy = raider.id;
}

void beginBattle(World& world, Player& raider) {
    Raid& raid = raider.raid;
    // Also done for a battle that has already begun, so that what is reported afterwards gets
    // settled too. The return below keeps the costs from being charged again.
    raid.open = true;
    if (raid.battleId != 0) return;
    if (!raider.computer) requireStamina(raider, constant("pvp.strength.cost"));
    const Player& victim = world.edit(raid.victimId);
    // The client counts the cool-down on its own clock, which may be a little ahead.
    if (raid.revenge) {
        const auto lock = raider.revengeLocks.find(victim.id);
        require(lock == raider.revengeLocks.end() || lock->second <= now() + kClockSlack, ErrorId::RevengeLocked);
    }
    // Settlements work from this stored copy of the town and its defenders, whatever the victim
    // changes afterwards.
    Battle battle{raider.id, victim.id, townAsFound(victim), defenders(victim)};
    raid.battleId = world.store.add(Battle::kKind, Json::from(battle));
    raid.battleBegunAt = now();
    // The glories, honor and stocks as they stand now; score and loot are later worked out from
    // these.
    raid.own = {raider.glory, raider.honor, raider.silver, raider.food, raider.heroes};
    raid.victim = {victim.glory, victim.honor, victim.silver, victim.food};
    raider.shieldEndTime = 0;
    changeStamina(raider, -constant("pvp.strength.cost"));
    if (raid.revenge) {
        raider.revengeLocks[victim.id] = now() + kRevengeCoolDown;
        world.pushState(raider, Reply::RevengeLocks);
    }
    world.emit(raider, {Event::RaidFought});
}

void settleRaid(World& world, Player& raider) {
    // Closes the raid before settling it, so a second call does nothing until the raid is opened
    // again.
    if (!std::exchange(raider.raid.open, false)) return;
    Player& victim = world.edit(raider.raid.victimId);
    // A raid that was opened without a battle has nothing to settle, but the victim must still be
    // released.
    if (raider.raid.battleId != 0) Settlement(world, raider, victim).apply();
    release(world, raider, victim);
}

// The battle and its record are separate documents under one id, so both have to be erased.
void forgetBattle(World& world, int64_t battleId) {
    world.store.erase(Battle::kKind, battleId);
    world.store.erase(Battle::kRecordKind, battleId);
}

}  // namespace server
