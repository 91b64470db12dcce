/*
 * Builds whole towns from a stock of codes and levels, and finds room for one more building in a
 * standing town. Planner takes a level out of its stock for each building it puts down and marks
 * the cells, so whatever is placed earlier has the better choice of room. Most places come from a
 * list of anchors sorted from the middle outwards and are repeated by quarter turns, while traps
 * and obstacles are strewn at random. A single seeded generator makes every random choice, so
 * adding or reordering draws changes the towns that a seed gives.
 */
#include "server/town/Layout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <random>

#include "data/rules/Const.h"
#include "data/rules/Footprint.h"
#include "data/tables/Infos.h"
#include "server/world/Rows.h"

namespace server {
namespace {

// The town is symmetric about the corner between cells 19 and 20, where an even footprint has its centre.
constexpr int kMiddle = 20;
// A cell c lies opposite kMirror - c: 19 and 20 change places, as do 10 and 29.
constexpr int kMirror = 2 * kMiddle - 1;
// Army camps still fit outside a ring of this inner width.
constexpr int kWidestRing = 26;
constexpr int kLargeFootprint = 4;

// From the heart of the town outwards; a code's second mention takes the second half of its buildings.
constexpr int kPrecedence[] = {Code::XBow,          Code::SilverStorage,  Code::FoodStorage,   Code::Mortar,
                               Code::UniverseTower, Code::HeroCamp,       Code::ArrowTower,    Code::TigerCannon,
                               Code::Tesla,         Code::FireworksTower, Code::SilverStorage, Code::FoodStorage,
                               Code::TigerCannon,   Code::ArrowTower,     Code::Juyitang,      Code::SpellForge,
                               Code::SilverMine,    Code::Farm,           Code::Barrack,       Code::SilverMine,
                               Code::Farm};

// The old last row, mirrored, becomes the first column, and size / 2 leads from there to the
// anchor. A single cell at column 10, row 5 goes to (34, 10), (29, 34), (5, 29) and back to (10,
// 5).
CPosition quarterTurn(CPosition anchor, int size) {
    const Footprint footprint{anchor, size};
    return {kMirror - footprint.lastRow() + size / 2, anchor.column};
}

// In half cells, from the middle to a footprint's centre.
int offset(int anchor, int size) {
    // An odd footprint has its centre half a cell past the corner of its anchor, hence the added
    // 1. Single cells at 19 and 20 both give 1, and a footprint of 4 at 20 gives 0.
    return std::abs(2 * (anchor - kMiddle) + size % 2);
}

// In cells, along the farther axis.
int reach(CPosition anchor, int size) {
    // A single cell at column 30, row 22 has offsets of 21 and 5, so it reaches 10.
    return std::max(offset(anchor.column, size), offset(anchor.row, size)) / 2;
}

// Every buildable anchor of a footprint, from the middle outwards.
const std::vector<CPosition>& anchorsOutwards(int size) {
    // Worked out once for each size. The returned reference stays good when other sizes are added,
    // because a std::map does not move its entries.
    static std::map<int, std::vector<CPosition>> cache;
    std::vector<CPosition>& anchors = cache[size];
    if (!anchors.empty()) return anchors;
    std::map<int, std::vector<CPosition>> byDistance;
    for (int row = 0; row < Grid::kSize; ++row) {
        for (int column = 0; column < Grid::kSize; ++column) {
            const int across = offset(column, size), down = offset(row, size);
            if (!Footprint{{column, row}, size}.isBuildable()) continue;
            // The farther axis decides and the nearer one only breaks ties: offsets of 21 and 5
            // give 2105, before 21 and 7 with 2107. This needs offsets below 100. Equal keys keep
            // the order of rows, then columns.
            byDistance[std::max(across, down) * 100 + std::min(across, down)].push_back({column, row});
        }
    }
    for (const auto& [distance, cells] : byDistance) anchors.insert(anchors.end(), cells.begin(), cells.end());
    return anchors;
}

// Cells as one bit mask for each row.
class CellSet {
public:
    void add(const Footprint& area) {
        // Rows are clipped because an area widened by its lane may stick out over the edge.
        for (int row = std::max(area.firstRow(), 0); row <= std::min(area.lastRow(), Grid::kSize - 1); ++row) {
            m_rows[row] |= maskOf(area);
        }
    }

    // The area must lie on the grid.
    bool touches(const Footprint& area) const {
        const uint64_t mask = maskOf(area);
        for (int row = area.firstRow(), end = row + area.size; row < end; ++row) {
            if (m_rows[row] & mask) return true;
        }
        return false;
    }

private:
    // Spare bits to the left, so that an area starting a little before column 0 still gives a
    // shift that is not negative.
    static constexpr int kMargin = 8;

    static uint64_t maskOf(const Footprint& area) {
        // A width of 3 from column 5 gives the bits 111 shifted by 13, so bits 13 to 15 are set.
        return ((uint64_t{1} << area.size) - 1) << (area.firstColumn() + kMargin);
    }

    uint64_t m_rows[Grid::kSize] = {};
};

// One candidate for the walls. Nothing is placed until buildWalls has chosen among several.
struct WallPlan {
    std::vector<CPosition> cells;
    int outerWidth = 0;  // inside the outermost ring

    // Adds a run of cells on the upper side and its three quarter turns, if the walls suffice.
    bool addFourfold(CPosition start, CPosition step, int length, size_t budget) {
        // All or nothing, so that no ring stays open: a run of 5 needs 20 walls, and with 20 of 30
        // used it is refused whole.
        if (cells.size() + 4 * length > budget) return false;
        for (int i = 0; i < length; ++i) {
            CPosition cell{start.column + i * step.column, start.row + i * step.row};
            for (int turn = 0; turn < 4; ++turn, cell = quarterTurn(cell, 1)) cells.push_back(cell);
        }
        return true;
    }
};

// Square rings `band` cells apart, then cross walls that cut the bands into yards.
WallPlan planWalls(int innerWidth, int band, size_t budget) {
    const auto cornerOf = [](int width) { return kMiddle - 1 - width / 2; };
    // Each ring adds a band and a wall on both sides. With a band of 3 that is 8, so rings start
    // from 4 and go on to 12 and 20; 28 would be too wide.
    const int growth = 2 * (band + 1);
    WallPlan plan;
    for (int width = innerWidth; width <= kWidestRing; width += growth) {
        // The run is one short of the whole side, because the far corner comes from the first
        // quarter turn. For width 4 it covers columns 17 to 21 of row 17, and the turn begins at
        // column 22. Wider rings need more walls, so the first that fails ends the search.
        if (!plan.addFourfold({cornerOf(width), cornerOf(width)}, {1, 0}, width + 1, budget)) break;
        plan.outerWidth = width;
    }
    constexpr int kYardPitch = 7;
    for (int along = 0; along < kWidestRing; along += kYardPitch) {
        // Cross walls run outwards from a ring to the next, so the outermost ring gets none. With
        // a band of 3, ring 12 has its corner at 13 and gets walls at columns 13 and 20, through
        // rows 12 to 10. Those the stock cannot pay for are left out, and the rings remain closed.
        for (int width = innerWidth; width < plan.outerWidth; width += growth) {
            if (along < width) plan.addFourfold({cornerOf(width) + along, cornerOf(width) - 1}, {0, -1}, band, budget);
        }
    }
    return plan;
}

// Good for a single run, which uses up the stock and moves the town out.
class Planner {
public:
    Planner(const std::vector<BuildingStock>& stock, uint64_t seed) : m_random(seed) {
        for (const BuildingStock& entry : stock) {
            std::vector<int>& levels = m_waiting[entry.code];
            // One entry for each building, so that the length of the list is the number still
            // waiting. A negative count adds none.
            levels.insert(levels.end(), std::max(entry.count, 0), entry.level);
            if (Const::isCanAtkBuilding(entry.code))
                m_area += entry.count * footprint(entry.code) * footprint(entry.code);
        }
    }

    std::vector<Building> run() {
        // Goes first to get the very middle, before walls or anything else can take it.
        placeOutwards(Code::TownHall, 1, 0);
        buildWalls();
        // The large buildings go first, or no room would be left for them, but they go to the edge of the town.
        const int edge = std::max(m_walledReach + 3, static_cast<int>(std::sqrt(m_area) * 0.55));
        // Runs from the highest code down. Placing empties the lists but erases no entry of the
        // map, so the iteration stays valid.
        for (auto entry = m_waiting.rbegin(); entry != m_waiting.rend(); ++entry) {
            const auto& [code, levels] = *entry;
            if (Const::isCanAtkBuilding(code) && footprint(code) >= kLargeFootprint) {
                placeOutwards(code, levels.size(), std::min(edge, kWidestRing / 2 + 3));
            }
        }
        for (const int* code = std::begin(kPrecedence); code != std::end(kPrecedence); ++code) {
            // Of 5 farms the first mention takes 3 and the second the remaining 2. A code that is
            // not in the stock gets an empty list here and places nothing.
            const bool comesAgain = std::find(code + 1, std::end(kPrecedence), *code) != std::end(kPrecedence);
            const size_t left = m_waiting[*code].size();
            placeOutwards(*code, comesAgain ? (left + 1) / 2 : left, 0);
        }
        for (const auto& [code, levels] : m_waiting) {
            if (Const::isDecorationBuilding(code)) placeOutwards(code, levels.size(), m_walledReach + 2);
        }
        for (const auto& [code, levels] : m_waiting) {
            if (Const::isTrapsBuilding(code)) scatter(code, 0, edge);
            // The lower bound never exceeds 17, which leaves obstacles a belt from 17 to 20 even
            // around a wide town.
            if (Const::isObstaclesBuilding(code)) scatter(code, std::min(edge + 2, kMiddle - 3), kMiddle);
        }
        return std::move(m_town);
    }

private:
    // Uses the engine's raw output, whose sequence the C++ standard fixes, while the library's
    // distributions may differ between implementations. The count must not be 0.
    size_t below(size_t count) { return m_random() % count; }

    void buildWalls() {
        std::vector<WallPlan> plans;
        size_t longest = 0;
        for (const int innerWidth : {4, 6, 8, 10, 12, 16}) {
            // Rings of 6 and 8 hold nothing but the town hall; they only use up a small stock of walls.
            if ((innerWidth == 6 || innerWidth == 8) && m_waiting[Code::Wall].size() >= 4 * (10 + 1)) continue;
            for (const int band : {3, 4}) {
                plans.push_back(planWalls(innerWidth, band, m_waiting[Code::Wall].size()));
                longest = std::max(longest, plans.back().cells.size());
            }
        }
        // Keeps the plans that use at least 85 percent of the walls of the longest one: if that
        // has 156, a plan needs 133. The longest always passes its own test, so there is at least
        // one plan to draw from.
        std::erase_if(plans, [&](const WallPlan& plan) { return plan.cells.size() * 100 < longest * 85; });
        const WallPlan& plan = plans[below(plans.size())];
        m_walledReach = plan.outerWidth / 2;
        // The stock cannot run out here, since it was the budget of every plan.
        for (const CPosition cell : plan.cells) put(Code::Wall, {cell, 1});
    }

    // An airy place must also keep off the lanes around other buildings; otherwise it is enough
    // that the cells are not built on.
    bool isFree(const Footprint& place, bool airy) const { return !(airy ? m_crowded : m_taken).touches(place); }

    // The caller makes sure that a building of this code is still waiting, since back() of an
    // empty list is undefined.
    void put(int code, const Footprint& place) {
        std::vector<int>& levels = m_waiting[code];
        Building& building = m_town.emplace_back(finishedBuilding(code, levels.back()));
        levels.pop_back();
        building.column = place.anchor.column;
        building.row = place.anchor.row;
        m_taken.add(place);
        // Outside the walls there is room for a lane around each building.
        const bool outside = code != Code::Wall && reach(place.anchor, place.size) >= m_walledReach;
        // Two more cells around the same anchor make one on each side: a footprint of 3 blocks 5
        // by 5.
        m_crowded.add(outside ? Footprint{place.anchor, place.size + 2} : place);
    }

    // Buildings of one code stand opposite each other where they can.
    void placeOutwards(int code, size_t count, int leastReach) {
        const int size = footprint(code);
        count = std::min(count, m_waiting[code].size());
        while (count > 0 && size > 0) {
            std::optional<CPosition> first = firstFree(size, leastReach, true);
            const bool airy = first.has_value();
            // Without an airy place far enough out, any free place will do, even one nearer the
            // middle. If there is none either, the rest stays unplaced.
            if (!first) first = firstFree(size, 0, false);
            if (!first) return;
            std::array<CPosition, 4> turns{*first};
            for (size_t i = 1; i < turns.size(); ++i) turns[i] = quarterTurn(turns[i - 1], size);
            const size_t start = below(turns.size());
            // The opposite turn comes second, so two buildings face each other: starting from turn
            // 1, the next is turn 3.
            for (const size_t turn : {0, 2, 1, 3}) {
                const Footprint place{turns[(start + turn) % turns.size()], size};
                // Checked for each turn, because near the middle the turns overlap. A footprint of
                // 4 at (20, 20) turns onto itself, and only one building is put there.
                if (count == 0 || !place.isBuildable() || !isFree(place, airy)) continue;
                put(code, place);
                --count;
            }
        }
    }

    std::optional<CPosition> firstFree(int size, int leastReach, bool airy) {
        const std::vector<CPosition>& anchors = anchorsOutwards(size);
        // Cells only ever fill up, so a search goes on where the last of its kind ended.
        for (size_t& index = m_searched[{size, leastReach, airy}]; index < anchors.size(); ++index) {
            const CPosition anchor = anchors[index];
            if (isFree({anchor, size}, airy) && reach(anchor, size) >= leastReach) return anchor;
        }
        return std::nullopt;
    }

    void scatter(int code, int leastReach, int mostReach) {
        constexpr int kTries = 400;
        const int size = footprint(code);
        if (size <= 0) return;
        const std::vector<CPosition>& anchors = anchorsOutwards(size);
        // Misses count as tries too, so a full town ends the loop and what is left over stays out.
        for (int tries = 0; tries < kTries && !m_waiting[code].empty(); ++tries) {
            const CPosition anchor = anchors[below(anchors.size())];
            // Obstacles need an airy place, whereas traps may lie in the lanes.
            if (Const::inRange(reach(anchor, size), leastReach, mostReach) &&
                isFree({anchor, size}, Const::isObstaclesBuilding(code))) {
                put(code, {anchor, size});
            }
        }
    }

    std::mt19937_64 m_random;
    std::map<int, std::vector<int>> m_waiting;  // the levels of what is still to be placed, by code
    std::map<std::tuple<int, int, bool>, size_t> m_searched;
    std::vector<Building> m_town;
    CellSet m_taken;
    // Holds all the cells of m_taken and the lanes besides.
    CellSet m_crowded;
    int m_area = 0;
    // Until the walls stand, this counts the town hall as inside, so it gets no lane and the first
    // ring can close around it.
    int m_walledReach = kMiddle;
};

// Rounds to the nearest, but never below 1: 50 percent of 5 gives 3, and 10 percent of 1 gives 1.
int share(int whole, int percent) {
    return std::max(1, (whole * percent + 50) / 100);
}

}  // namespace

std::vector<BuildingStock> typicalBuildings(int townHallLevel, int percent) {
    std::vector<BuildingStock> stock{{Code::TownHall, townHallLevel}};
    for (const auto& [code, count] : infos().townHallLevelInfo->getTownHallLevelModelData(townHallLevel)) {
        if (count == 0 || code == Code::TownHall || !Const::isBuilding(code)) continue;
        if (Const::isDecorationBuilding(code) || Const::isObstaclesBuilding(code)) continue;
        // A top level of 0 leaves the code out, as share would otherwise turn it into 1.
        if (const int level = topLevel(code, townHallLevel); level > 0) {
            stock.push_back({code, share(level, percent), share(count, percent)});
        }
    }
    return stock;
}

std::vector<Building> layOutTown(const std::vector<BuildingStock>& stock, uint64_t seed) {
    return Planner(stock, seed).run();
}

bool findPlace(Building& building, const std::vector<Building>& town) {
    CellSet taken;
    for (const Building& other : town) {
        // A negative column marks a building without a place, which takes up no room.
        if (other.column >= 0) taken.add({{other.column, other.row}, footprint(other.code)});
    }
    const int size = footprint(building.code);
    for (const CPosition anchor : anchorsOutwards(size)) {
        // Lanes do not count here, so the building may end up right beside another. When nothing
        // is free, its old position is left as it was.
        if (taken.touches({anchor, size})) continue;
        building.column = anchor.column;
        building.row = anchor.row;
        return true;
    }
    return false;
}

Building finishedBuilding(int code, int level) {
    return {.code = code, .level = level, .ammunition = code == Code::XBow ? kFullAmmunition : 0};
}

}  // namespace server
