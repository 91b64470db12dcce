#pragma once

// The room that orders and deliveries need, in housing space. A barracks queues soldiers within a room of its own and
// finishes its queue at once only when the camps hold all of it; a spell forge's room holds its queued and finished
// spells together.
namespace ArmySpace {

constexpr bool queueTakes(int queued, int more, int queueRoom) {
    return queued + more <= queueRoom;
}

constexpr bool campsHold(int army, int queued, int campRoom) {
    return army + queued <= campRoom;
}

// One spell more while any room is free, whatever its own size.
constexpr bool forgeTakes(int used, int forgeRoom) {
    return used < forgeRoom;
}

}  // namespace ArmySpace
