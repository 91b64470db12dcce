/*
 * Plays out a battle second by second and writes it down as a replay record with a score.
 * Battlefield turns the town into targets and the army into soldiers along one edge of the map.
 * Each round then deploys a few soldiers, samples their positions, lets them walk or strike, and
 * lets the towers shoot. Events and samples gather in strings that are joined at the end, while
 * the lists of graves and destroyed buildings also decide when the fight is over. Soldiers and
 * lookup tables point into one list of targets, which must not move during the fight.
 */
#include "server/raid/Skirmish.h"

#include <cmath>
#include <span>

#include "data/rules/Const.h"
#include "data/rules/Destruction.h"
#include "data/rules/Footprint.h"
#include "data/rules/Parse.h"
#include "data/tables/Infos.h"
#include "engine/base/Random.h"
#include "server/world/Rows.h"

namespace server {
namespace {

namespace Random = engine::Random;

constexpr int kLongestFight = 150;
constexpr int kFirstUnitId = 1000;
// Ten soldiers take three rounds to arrive: four, four and two.
constexpr int kDeploymentsPerSecond = 4;
// Map pixels along the edge of a cell.
constexpr float kCellLength = 52.5f;
// Half a cell, so that a walking soldier does not step across a wall's cell without being checked
// against it.
constexpr float kStepLength = 0.5f;

enum EventType { Deploy = 1, Death = 3, End = 4 };
// Written as the last field of a death, to tell whose side the fallen was on.
enum Side { Defender = 0, Attacker = 1 };

struct Point {
    float column = 0;
    float row = 0;

    float distanceTo(Point other) const { return std::hypot(other.column - column, other.row - row); }
    // Drops the fraction, so 7.9 lies in cell 7.
    CPosition cell() const { return {static_cast<int>(column), static_cast<int>(row)}; }
};

// Points to the caller's building, so the town has to outlive the battlefield.
struct Target {
    const Building* building;
    const buildingModelData* row;
    std::string alias;
    Point centre;
    int hitpoints;
};

struct Soldier {
    int id;
    const soldierModelData* row;
    Point at;
    int hitpoints;
    Target* goal = nullptr;
    Target* wall = nullptr;  // that stands in the way to the goal
};

class Battlefield {
public:
    Battlefield(const std::vector<Building>& town, const std::vector<Skirmish::Squad>& army) {
        // At most one target is added for each building, so this room suffices and the list does
        // not reallocate; pointers to its elements are kept elsewhere.
        m_targets.reserve(town.size());
        for (const Building& building : town) {
            if (Const::isCanAtkBuilding(building.code) || building.code == Code::Wall) addTarget(building);
        }
        // The parity picks the near or far edge, and the half picks the axis: side 3 puts soldiers
        // at the far end of the rows, spread along the columns.
        const int side = Random::below(4);
        const int middle = Random::between(14, 26);
        for (const Skirmish::Squad& squad : army) {
            const soldierModelData& row = infos().soldierInfo->getSoldierModelData(squad.code, squad.level);
            for (int i = 0; i < squad.count; ++i) {
                // A middle of 20 and an offset of -3 give 17.5, the centre of cell 17.
                const float along = middle + Random::between(-7, 7) + 0.5f;
                const float edge = side % 2 == 0 ? 0.5f : Grid::kSize - 0.5f;
                const int id = kFirstUnitId + static_cast<int>(m_soldiers.size());
                m_soldiers.push_back({id, &row, side < 2 ? Point{edge, along} : Point{along, edge}, row.hitpoints});
            }
        }
    }

    Skirmish run() {
        for (; m_second < kLongestFight && goesOn(); ++m_second) {
            m_eventsThisSecond = 0;
            deploy();
            sample();
            for (Soldier& soldier : deployed()) {
                // The fallen stay in the list, so they have to be skipped here.
                if (soldier.hitpoints > 0) act(soldier);
            }
            for (Target* target : m_buildings) {
                // A tower whose finishTime is set holds its fire.
                if (target->hitpoints > 0 && target->row->damage > 0 && target->building->finishTime == 0)
                    shoot(*target);
            }
        }
        // Samples are taken before anyone acts, so one more is needed to show how the last round
        // ended.
        sample();
        note(End, "");
        m_result.record = m_header + '#' + m_events + '#' + m_samples;
        score();
        return std::move(m_result);
    }

private:
    void addTarget(const Building& building) {
        // A building at level 0 fights with the figures of level 1.
        const buildingModelData& row = buildingRow(building.code, std::max(building.level, 1));
        const Footprint area{{building.column, building.row}, row.width};
        const Point centre{area.firstColumn() + row.width / 2.0f, area.firstRow() + row.width / 2.0f};
        // Numbered from a1 in the order of adding. The header ties each alias to a building id,
        // and the samples use the alias alone.
        const std::string alias = fmt::format("a{}", m_targets.size() + 1);
        Target& target = m_targets.emplace_back(Target{&building, &row, alias, centre, row.hitpoints});
        m_header += fmt::format("{}:{};", building.id, alias);
        if (building.code == Code::Wall) {
            m_walls[area.anchor] = &target;
        } else {
            m_buildings.push_back(&target);
        }
    }

    std::span<Soldier> deployed() { return {m_soldiers.data(), m_deployed}; }

    bool goesOn() const {
        // Each death adds one grave and each fallen building one id, so the sizes serve as counts.
        // Soldiers not yet deployed still count as alive.
        return m_result.graves.size() < m_soldiers.size() && m_result.destroyed.size() < m_buildings.size();
    }

    // A replay plays one event in each frame, so those of one second are spread over it.
    void note(EventType type, const std::string& fields) {
        // The third event of second 12 gets 12300; from the tenth on they share 12999, so as not
        // to run into the next second.
        const int moment = m_second * 1000 + std::min(100 * ++m_eventsThisSecond, 999);
        m_events += fmt::format("{},{}{}{};", moment, static_cast<int>(type), fields.empty() ? "" : ",", fields);
    }

    void deploy() {
        for (int i = 0; i < kDeploymentsPerSecond && m_deployed < m_soldiers.size(); ++i) {
            const Soldier& soldier = m_soldiers[m_deployed++];
            // Turns cells into pixels of the slanted map: column 20.5 and row 0.5 lie ten tile
            // widths to the right of the middle.
            const auto x = static_cast<int>((soldier.at.column - soldier.at.row) * Grid::kTileWidth / 2);
            const auto y =
                static_cast<int>(Grid::kOriginY - (soldier.at.column + soldier.at.row) * Grid::kTileHeight / 2);
            note(Deploy, fmt::format("{},{},{},{},{}", soldier.id, soldier.row->code, soldier.row->lv, x, y));
        }
    }

    void sample() {
        for (const Soldier& soldier : deployed()) {
            if (soldier.hitpoints <= 0) continue;
            const CPosition cell = soldier.at.cell();
            // A wall in the way is what the soldier is really striking, so it goes before the
            // goal.
            const Target* aim = soldier.wall ? soldier.wall : soldier.goal;
            const bool aims = aim && aim->hitpoints > 0;
            m_samples += fmt::format("{},{},{}{};", soldier.id, cell.column, cell.row, aims ? "," + aim->alias : "");
        }
        m_samples += '@';
    }

    Target* chooseGoal(const Soldier& soldier) const {
        const std::vector<int> preferred = Parse::toInts(soldier.row->preferedTargetBuilding);
        Target* best = nullptr;
        float bestDistance = 0;
        for (Target* target : m_buildings) {
            if (target->hitpoints <= 0) continue;
            const bool liked = std::ranges::find(preferred, target->building->code) != preferred.end();
            // The surcharge exceeds the grid's diagonal of about 1.41 sizes, so any preferred
            // building beats the others. If none is left, all carry it and the nearest wins.
            const float distance = soldier.at.distanceTo(target->centre) + (liked ? 0 : 2 * Grid::kSize);
            if (!best || distance < bestDistance) std::tie(best, bestDistance) = std::pair(target, distance);
        }
        return best;
    }

    void act(Soldier& soldier) {
        if (!soldier.goal || soldier.goal->hitpoints <= 0) soldier.goal = chooseGoal(soldier);
        if (!soldier.goal) return;
        soldier.wall = nullptr;
        const Point centre = soldier.goal->centre;
        // Half the building, one cell more and the soldier's range: a width of 3 and a range of
        // 105 pixels give 1.5 + 1 + 2 = 4.5 cells.
        const float reach = soldier.goal->row->width / 2.0f + 1 + soldier.row->attackRange / kCellLength;
        if (soldier.at.distanceTo(centre) <= reach) return hit(*soldier.goal, soldier.row->damage);

        // A speed of 105 pixels is two cells a second, walked in four steps.
        for (float left = soldier.row->speed / kCellLength; left > 0; left -= kStepLength) {
            const float distance = soldier.at.distanceTo(centre);
            if (distance <= reach) return;
            const float share = std::min(left, kStepLength) / distance;
            const Point next{std::lerp(soldier.at.column, centre.column, share),
                             std::lerp(soldier.at.row, centre.row, share)};
            const auto wall = m_walls.find(next.cell());
            if (!soldier.row->isFlying && wall != m_walls.end() && wall->second->hitpoints > 0) {
                soldier.wall = wall->second;
                // Striking ends the soldier's second, and he stays in front of the wall because
                // the step was not yet taken.
                return hit(*soldier.wall, soldier.row->damage);
            }
            soldier.at = next;
        }
    }

    void hit(Target& target, int damage) {
        target.hitpoints -= damage;
        // Callers strike only what still stands, so a target's death is noted once.
        if (target.hitpoints > 0) return;
        const Building& building = *target.building;
        note(Death, fmt::format("{},{},{}", building.id, building.code, static_cast<int>(Defender)));
        if (building.code != Code::Wall) m_result.destroyed.push_back(building.id);
    }

    void shoot(const Target& tower) {
        Soldier* nearest = nullptr;
        float range = tower.row->attackRange / kCellLength;
        for (Soldier& soldier : deployed()) {
            if (soldier.hitpoints <= 0 || !(soldier.row->isFlying ? tower.row->airTargets : tower.row->groundTargets))
                continue;
            const float distance = soldier.at.distanceTo(tower.centre);
            if (distance > range || distance < tower.row->minAttackRange / kCellLength) continue;
            nearest = &soldier;
            // The range shrinks to the nearest soldier found so far, which rules out those farther
            // away.
            range = distance;
        }
        // The damage is dealt inside this condition; only a soldier it kills gets past it.
        if (!nearest || (nearest->hitpoints -= tower.row->damage) > 0) return;
        note(Death, fmt::format("{},{},{}", nearest->id, nearest->row->code, static_cast<int>(Attacker)));
        m_result.graves.push_back({nearest->at.cell().column, nearest->at.cell().row});
    }

    void score() {
        const bool townHallFell = std::ranges::any_of(m_buildings, [](const Target* target) {
            return target->building->code == Code::TownHall && target->hitpoints <= 0;
        });
        const int counted = std::max(static_cast<int>(m_buildings.size()) - 1, 1);
        // The destroyed include the town hall, which counted leaves out, so it is added back. Of
        // 11 buildings with 5 destroyed, the town hall among them, 10 - 5 + 1 = 6 remain.
        const int remaining = counted - static_cast<int>(m_result.destroyed.size()) + townHallFell;
        m_result.destruction = destructionPercent(counted, remaining, !townHallFell);
        // One star each for the town hall, for half the town and for all of it.
        m_result.stars = townHallFell + (m_result.destruction >= 50) + (m_result.destruction == 100);
    }

    std::vector<Target> m_targets;
    std::vector<Target*> m_buildings;
    std::map<CPosition, Target*> m_walls;
    std::vector<Soldier> m_soldiers;
    size_t m_deployed = 0;
    int m_second = 0;
    int m_eventsThisSecond = 0;
    std::string m_header;
    std::string m_events;
    std::string m_samples;
    Skirmish m_result;
};

}  // namespace

Skirmish Skirmish::fight(const std::vector<Building>& town, const std::vector<Squad>& army) {
    return Battlefield(town, army).run();
}

}  // namespace server
