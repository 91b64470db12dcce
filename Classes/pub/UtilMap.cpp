/*
 * Provides the shared clock, the conversion between map cells and points, and the path searches.
 * Times are counted from a base fixed on first use. Both searches run through searchPath(), but
 * only roadSeek() keeps its results, in a cache in Vars under a lock.
 */
#include <numbers>

#include "data/Vars.h"
#include "data/rules/Const.h"
#include "pub/OCBridge.h"
#include "pub/Util.h"
#include "units/BaseAI.h"
#include "units/CPathFind.h"

namespace {

constexpr float kUnreachable = 99999;

// The slope runs from 0 to 90 whatever the direction, so the side and pointsDown choose the
// quadrant. For radian2, (0,0) to (1,1) gives 90 - 45 = 45, and to (-1,-1) gives 270 - 45 = 225.
// Straight up gives 360, not 0.
float facing(float x1, float y1, float x2, float y2, bool pointsDown) {
    const float slope = Util::angle2direction(x1, y1, x2, y2) * 180 / std::numbers::pi_v<float>;
    if (x1 < x2) return pointsDown ? 90 + slope : 90 - slope;
    return pointsDown ? 270 - slope : 270 + slope;
}

// The grid's own blocks count only when the options do not ignore them.
RSPackage searchPath(const CMapScene& cells, CPosition from, CPosition to, const Util::RoadOptions& options,
                     bool fourWay) {
    static const CMapScene open = [] {
        CMapScene grid;
        grid.initMapGrid("", Grid::kSize, Grid::kSize, true);
        return grid;
    }();
    // One for each thread, so that its tables are made once.
    thread_local CPathFind finder;
    finder.m_iterationLimit = options.iterationLimit;
    const int result = finder.search(options.ignoreBlocks ? &open : &cells, from, to, fourWay);
    if (result != RoadResult::Found) return {.result = result};
    // The finder's path runs from goal to start, so it is read backwards; the 1 skips the start
    // cell.
    return {{finder.path().rbegin() + (options.ignoreBlocks ? 0 : 1), finder.path().rend()}, result};
}

}  // namespace

namespace Util {

int subIt() {
    // The base lies less than a million seconds back, so the milliseconds start below
    // 1,000,000,000 and fit an int.
    static const int base = static_cast<int>(Clock::seconds() / 1'000'000 * 1'000'000);
    return base;
}

int millisecondNow() {
    // The product needs 64 bits, since the base in milliseconds is too large for an int.
    return static_cast<int>(Clock::milliseconds() - subIt() * int64_t{1000});
}

int millisecondsSince(int earlier) {
    // The narrowing undoes a wrap: from 2147483647 to -2147483648 the difference is -4294967295,
    // which becomes 1.
    return static_cast<int>(int64_t{millisecondNow()} - earlier);
}

bool isFastDoubleClick(float seconds) {
    static int64_t lastClick = 0;
    const int64_t elapsed = Clock::microseconds() - lastClick;
    // All callers share lastClick, and a refused click does not renew it: at 0.5 seconds, clicks
    // at 0, 0.3 and 0.6 are accepted, refused and accepted. A clock set back also accepts the
    // click.
    if (elapsed > 0 && static_cast<double>(elapsed) < seconds * 1e6) return true;
    lastClick = Clock::microseconds();
    return false;
}

Vec2 colRow2Point(int column, int row, int size) {
    // An odd footprint is centred in its cell, half a tile below the cell's top corner; an even
    // one is centred on that corner.
    return {(column - row) * Grid::kTileWidth * 0.5,
            Grid::kOriginY - (column + row + size % 2) * Grid::kTileHeight * 0.5};
}

Vec2 point2ColRow(Vec2 point) {
    const float down = (Grid::kOriginY - point.y) / Grid::kTileHeight;
    const float across = point.x / Grid::kTileWidth;
    // Down holds half of column plus row, across half of their difference. One tile straight below
    // the origin is cell (1, 1).
    return {std::trunc(down + across), std::trunc(down - across)};
}

CPosition cellAt(Vec2 point) {
    const Vec2 cell = point2ColRow(point);
    return {static_cast<int>(cell.x), static_cast<int>(cell.y)};
}

// The corners are cut at 45 degrees, not along the tile's edges, which makes a building easier to hit.
bool diamondContainsPoint(Vec2 point, int size) {
    const double width = size * Grid::kTileWidth, height = size * Grid::kTileHeight;
    const auto [x, y] = point;
    if (x < 0 || x > width || y < 0 || y > height) return false;
    const double fromMiddle = std::abs(y - height / 2);
    return x <= width / 2 ? fromMiddle < x : fromMiddle <= width - x;
}

float twoAiDistance(Vec2 from, Vec2 to) {
    return from.distanceTo(to);
}

float twoAiDistance(BaseAI* from, BaseAI* to) {
    return isObjectOK(from) && isObjectOK(to) ? from->getPosition().distanceTo(to->getPosition()) : kUnreachable;
}

Vec2 soldiersXYAdjust(int n) {
    constexpr Vec2 kOffsets[] = {{0, 0}, {10, 10}, {-10, 10}, {10, -10}, {-10, -10}};
    // The offsets repeat after five soldiers: 7 gives entry 2, (-10, 10).
    return n < 0 ? Vec2() : kOffsets[n % std::size(kOffsets)];
}

float angle2direction(float x1, float y1, float x2, float y2) {
    const float across = std::abs(x2 - x1), up = std::abs(y2 - y1);
    // atan2 would give 0 for two equal points, the same as for a level line.
    return across == 0 && up == 0 ? NAN : std::atan2(up, across);
}

float radian(float x1, float y1, float x2, float y2) {
    return facing(x1, y1, x2, y2, y1 < y2);
}

float radian2(float x1, float y1, float x2, float y2) {
    return facing(x1, y1, x2, y2, y1 > y2);
}

void setScale(Node* node, float scale) {
    const Size window = Vars::getInstance()->m_winSize;
    if (Grid::kMapWidth * scale >= window.width && Grid::kMapHeight * scale >= window.height) node->setScale(scale);
}

std::shared_ptr<const RSPackage> roadSeek(CPosition from, CPosition to, const RoadOptions& options) {
    Vars* vars = Vars::getInstance();
    // Held through the whole search, since road refers to an entry inside the shared cache.
    const auto lock = OCBridge::lockMutex(vars->m_roadSeekLock);
    auto& road = vars->m_roadSeekCache[{from, to, options.excludedId, options.ignoreBlocks, options.wallsBlock}];
    // Without useCache the search runs again and replaces the entry; holders of the old path keep
    // theirs. A failed search is cached too.
    if (road && options.useCache) return road;

    // By default walls are the excluded code; an explicit code takes their place.
    const int excludedCode = !options.wallsBlock && options.excludedCode == -1 ? Code::Wall : options.excludedCode;
    // Made even when its blocks are ignored: a grid is kept as the buildings stood when it was first made.
    const CMapScene& cells = vars->roadSeekGrid(options.excludedId, excludedCode);
    road = std::make_shared<RSPackage>(searchPath(cells, from, to, options, false));
    return road;
}

RSPackage roadSeek4Wall(CPosition from, CPosition to, int excludedWallId) {
    CMapScene walls;
    // Builds a new grid on each call, and the search goes four ways only.
    walls.initMapGrid(Vars::getInstance()->genRsWall(excludedWallId), Grid::kSize, Grid::kSize, false);
    return searchPath(walls, from, to, {}, true);
}

}  // namespace Util
