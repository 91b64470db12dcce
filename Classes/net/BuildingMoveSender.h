#pragma once

#include <cstdint>
#include <vector>

// Collects the player's building moves and sends each building's last position every five seconds.
class BuildingMoveSender {
public:
    static BuildingMoveSender* getInstance();

    // Starts the batches; later calls change nothing.
    void init();
    // Queues a move and writes it into Database at once.
    void sentDataFromLocal(uint64_t id, int column, int row);
    // Sends what is queued now, the building moved last first.
    void sentMoveBuildingAndClear();

private:
    struct Move {
        uint64_t id;
        int column;
        int row;
    };

    std::vector<Move> m_moves;  // oldest first, one for each building
};
