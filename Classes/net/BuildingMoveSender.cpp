/*
 * Gathers building moves and passes them on in batches, on a timer or when a caller asks for it,
 * so that a building dragged about several times costs one request.
 */
#include "net/BuildingMoveSender.h"

#include "net/DataInteraction.h"
#include "net/Database.h"

namespace {

constexpr float kBatchSeconds = 5;

}  // namespace

BuildingMoveSender* BuildingMoveSender::getInstance() {
    static BuildingMoveSender instance;
    return &instance;
}

void BuildingMoveSender::init() {
    // The overlay outlives every scene and is never paused.
    Director::get().getOverlay()->schedule("buildingMoves", {.interval = kBatchSeconds},
                                           [this] { sentMoveBuildingAndClear(); });
}

void BuildingMoveSender::sentDataFromLocal(uint64_t id, int column, int row) {
    // The older entry goes first: after A to (3,4), B, then A to (5,6), the queue holds B and A at
    // (5,6).
    std::erase_if(m_moves, [id](const Move& move) { return move.id == id; });
    m_moves.push_back({id, column, row});
    // A building that Database does not know is still queued.
    if (auto* building = Database::getInstance()->findBuilding(id)) {
        building->column = column;
        building->row = row;
    }
}

void BuildingMoveSender::sentMoveBuildingAndClear() {
    for (; !m_moves.empty(); m_moves.pop_back()) {
        const auto [id, column, row] = m_moves.back();
        DataInteraction::getInstance()->moveOneBuilding(id, column, row);
        Log::write("***BuildingMoveSender id={},col={},row={}", id, column, row);
    }
}
