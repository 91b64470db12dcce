// The queues of the barracks and the spell forge. Like the client, a queue counts one time down for all that it
// holds, and its head is finished when no more is left than the others need.
#include "data/rules/ArmySpace.h"
#include "data/rules/Const.h"
#include "data/rules/Research.h"
#include "data/tables/Infos.h"
#include "server/army/Army.h"
#include "server/session/AllFeatures.h"
#include "server/town/Town.h"
#include "server/world/Call.h"
#include "server/world/Rows.h"

namespace server {
namespace {

constexpr int kLongestOrder = 1000;
constexpr int64_t kSlackMs = int64_t{kClockSlack} * 1000;

void forgetDeliveriesBefore(Building& building, int64_t moment) {
    std::erase_if(building.delivered, [moment](const Delivery& delivery) { return delivery.at < moment; });
}

UnitRow rowFor(const Player& player, int code) {
    return unitRow(code, player.levelOf(code));
}

// How far a held soldier has waited by a moment: an online client reports the end of a camp's construction itself, and
// the camp is finished here only then, but it makes room from its end, however late the report comes.
int64_t waitedUntil(const Player& player, int64_t moment) {
    int64_t since = moment;
    for (const Building& camp : player.buildings) {
        const int64_t end = int64_t{camp.finishTime} * 1000;
        if (camp.code == Code::Camp && camp.finishTime != 0 && end <= moment) since = std::min(since, end);
    }
    return since;
}

// A view of one building's queue.
class Queue {
public:
    Queue(Player& player, Building& building)
        : m_player(player),
          m_building(building),
          m_batches(building.queue),
          m_boosts(SpeedBonus::boosts(isBarrack() ? SpeedBonus::kBarrack : SpeedBonus::kSpellForge)) {}

    bool empty() const { return m_batches.empty(); }
    int headCode() const { return m_batches.front().code; }
    int secondsLeft() const { return empty() ? 0 : work().secondsLeft; }

    // How the head's work is counted, as the client's building counts it.
    SpeedBonus::Pace pace() const {
        if (empty()) return {};
        const int vip = infos().vipInfo->getVipSpeedXbyType(VipSpeed::Training, headCode(), vipOf(m_player));
        return {isBarrack() ? std::optional<int64_t>(m_player.createdAt) : std::nullopt, m_boosts, vip};
    }
    // Seconds of work counted each second now.
    int speed() const { return pace().at(engine::Clock::milliseconds()); }

    int space() const {
        int space = 0;
        for (const Batch& batch : m_batches) space += batch.count * rowFor(m_player, batch.code).housingSpace;
        return space;
    }

    // The space still queued at a later moment, were the camps to take every soldier trained by then.
    int spaceAt(int64_t moment) const {
        int left = space();
        if (empty() || m_building.held) return left;
        int64_t counted = pace().secondsBetween(work().countedUntil, moment);
        bool head = true;
        for (const Batch& batch : m_batches) {
            for (int i = 0; i < batch.count; ++i) {
                const int due = std::exchange(head, false) ? work().secondsLeft - timeAfterHead() : timeOf(batch.code);
                if (counted < due) return left;
                counted -= due;
                left -= rowFor(m_player, batch.code).housingSpace;
            }
        }
        return left;
    }

    void add(int code, int count) {
        if (empty()) m_building.work = {{.countedUntil = engine::Clock::milliseconds()}};
        work().secondsLeft += count * timeOf(code);
        // Soldiers join their own kind; spells keep their order.
        const size_t index = indexOf(code);
        if (isBarrack() && index < m_batches.size()) {
            m_batches[index].count += count;
        } else {
            m_batches.push_back({code, count});
        }
    }

    size_t indexOf(int code) const { return std::ranges::find(m_batches, code, &Batch::code) - m_batches.begin(); }

    void cancelOne(size_t index) {
        const bool losesHead = index == 0 && m_batches[0].count == 1;
        const int seconds = timeOf(m_batches[index].code);
        if (losesHead) {
            work() = {timeAfterHead(), engine::Clock::milliseconds()};
            m_building.held = false;
        } else {
            work().secondsLeft = std::max(0, work().secondsLeft - seconds);
        }
        removeOne(index);
    }

    void finishAll(World& world) {
        while (!empty()) deliverHead(world);
    }

    // When the head is finished, or was; nothing for an empty queue, or one that is held and still has no room.
    std::optional<int64_t> nextFinish() const {
        if (empty() || (m_building.held && !headFits())) return std::nullopt;
        return momentAfter(work(), m_building.held ? 0 : std::max(0, work().secondsLeft - timeAfterHead()), pace());
    }

    void finishHead(World& world, int64_t moment) {
        work() = {std::min(work().secondsLeft, timeAfterHead()), moment};
        m_building.held = !headFits();
        if (m_building.held) return;
        // The client's own countdown may still show it queued.
        forgetDeliveriesBefore(m_building, moment - kSlackMs);
        m_building.delivered.push_back({headCode(), moment});
        deliverHead(world);
    }

    // No head may finish before that moment, nor a held one before there is room for him.
    void runUntil(int64_t moment) {
        if (m_building.held) {
            work().countedUntil = std::max(work().countedUntil, waitedUntil(m_player, moment));
        } else if (!empty()) {
            countDown(work(), moment, pace());
        }
    }

private:
    bool isBarrack() const { return m_building.code == Code::Barrack; }
    Work& work() const { return m_building.work.at(0); }
    int timeOf(int code) const { return rowFor(m_player, code).trainingTime; }

    int timeAfterHead() const {
        int seconds = -timeOf(headCode());
        for (const Batch& batch : m_batches) seconds += batch.count * timeOf(batch.code);
        return seconds;
    }

    bool headFits() const {
        return !isBarrack() ||
               armySpaceUsed(m_player) + rowFor(m_player, headCode()).housingSpace <= armyCapacity(m_player);
    }

    void deliverHead(World& world) {
        const int code = headCode();
        ++m_player.troops[code];
        m_building.held = false;
        removeOne(0);
        world.emit(m_player, {Event::UnitsMade, code});
    }

    void removeOne(size_t index) {
        if (--m_batches[index].count <= 0) m_batches.erase(m_batches.begin() + index);
        if (empty()) m_building.work.clear();
    }

    Player& m_player;
    Building& m_building;
    std::vector<Batch>& m_batches;
    std::vector<SpeedBonus::Boost> m_boosts;
};

void train(Call& call, const request::TrainSoldiers& order) {
    Building& barrack = call.building(order.uid, Code::Barrack);
    requireIdle(barrack);
    const UnitRow row = rowFor(call.player, order.code);
    require(Const::isSmallSoldier(order.code) && row.exists, ErrorId::BadData);
    require(Const::inRange(order.count, 1, kLongestOrder), ErrorId::BadData);
    require(Research::isOpen(offers(call.player, false), order.code), ErrorId::BadData);
    Queue queue(call.player, barrack);
    // The client's countdown may have let a soldier go a moment before this one's.
    const int queued = queue.spaceAt(engine::Clock::milliseconds() + kSlackMs);
    require(ArmySpace::queueTakes(queued, order.count * row.housingSpace, rowOf(barrack).unitProduction),
            ErrorId::NoSpace);
    spend(call.world, call.player, {row.training.resource, row.training.amount * order.count});
    queue.add(order.code, order.count);
}

// The server's queue may be a moment ahead of the client's, so what was cancelled may have joined the army already:
// only what this building delivered within the clock's slack, and each of those once.
void cancel(Call& call, Building& building, size_t index, int code) {
    if (index < building.queue.size()) return Queue(call.player, building).cancelOne(index);
    forgetDeliveriesBefore(building, engine::Clock::milliseconds() - kSlackMs);
    const auto delivery = std::ranges::find(building.delivered, code, &Delivery::code);
    require(delivery != building.delivered.end() && call.player.troops.contains(code), ErrorId::BadData);
    building.delivered.erase(delivery);
    loseTroops(call.player, code, 1);
}

void cancelSoldiers(Call& call, const request::CancelSoldiers& order) {
    Building& barrack = call.building(order.uid, Code::Barrack);
    require(Const::isSmallSoldier(order.code) && Const::inRange(order.count, 1, kLongestOrder), ErrorId::BadData);
    for (int i = 0; i < order.count; ++i) {
        cancel(call, barrack, Queue(call.player, barrack).indexOf(order.code), order.code);
        gain(call.player, ResourceType::Food, rowFor(call.player, order.code).training.amount);
    }
}

void produceSpell(Call& call, const request::ProduceSpell& order) {
    Building& forge = call.building(order.uid, Code::SpellForge);
    requireIdle(forge);
    const UnitRow row = rowFor(call.player, order.code);
    require(Const::isSpellBullet(order.code) && row.exists, ErrorId::BadData);
    require(Research::isOpen(offers(call.player, true), order.code), ErrorId::BadData);
    Queue queue(call.player, forge);
    int used = queue.space();
    for (const auto& [code, count] : call.player.troops) {
        if (Const::isSpellBullet(code)) used += count;
    }
    require(ArmySpace::forgeTakes(used, rowOf(forge).housingSpace), ErrorId::NoSpace);
    spend(call.world, call.player, row.training);
    queue.add(order.code, 1);
}

void cancelSpell(Call& call, const request::CancelSpell& order) {
    Building& forge = call.building(order.uid, Code::SpellForge);
    require(Const::isSpellBullet(order.code) && order.position >= 1, ErrorId::BadData);
    size_t index = order.position - 1;
    const auto holdsSpell = [&](size_t at) { return at < forge.queue.size() && forge.queue[at].code == order.code; };
    if (!holdsSpell(index))
        index = index > 0 && holdsSpell(index - 1) ? index - 1 : Queue(call.player, forge).indexOf(order.code);
    cancel(call, forge, index, order.code);
    gain(call.player, ResourceType::Food, rowFor(call.player, order.code).training.amount / 2);
}

// A barracks delivers its whole queue at once only into camps that hold it; a spell forge's queue fits its room
// already.
void requireRoomForAll(Player& player, Building& building) {
    if (building.code != Code::Barrack) return;
    const int queued = Queue(player, building).space();
    require(ArmySpace::campsHold(armySpaceUsed(player), queued, armyCapacity(player)), ErrorId::NoSpace);
}

// The price goes by the seconds that the client showed, which its countdown counts as the server's does.
template <class Order, int kBuildingCode>
void finishNow(Call& call, const Order& order) {
    Building& building = call.building(order.uid, kBuildingCode);
    requireRoomForAll(call.player, building);
    Queue queue(call.player, building);
    payForTime(call.world, call.player,
               {.secondsLeft = queue.secondsLeft(), .speed = queue.speed(), .named = order.secondsLeft});
    queue.finishAll(call.world);
}

std::vector<CodeCount> troopsOfKind(const Player& player, bool (*isOfKind)(int)) {
    std::vector<CodeCount> list;
    for (const auto& [code, count] : player.troops) {
        if (isOfKind(code) && count > 0) list.push_back({code, count});
    }
    return list;
}

reply::Troops soldiers(World&, Player& player) {
    return {troopsOfKind(player, Const::isSmallSoldier)};
}

reply::Spells spells(World&, Player& player) {
    return {troopsOfKind(player, Const::isSpellBullet)};
}

reply::BarrackQueues barrackQueues(World&, Player& player) {
    reply::BarrackQueues list;
    for (const Building& barrack : player.buildings) {
        if (barrack.code != Code::Barrack) continue;
        std::vector<CodeCount> slots;
        for (const Batch& batch : barrack.queue) slots.push_back({batch.code, batch.count});
        // A held soldier travels in the building's record instead.
        if (barrack.held && --slots.front().count == 0) slots.erase(slots.begin());
        list.items.push_back({barrack.id, lastActionTime(barrack), slots});
    }
    return list;
}

reply::SpellQueue spellQueue(World&, Player& player) {
    const Building* forge = player.firstBuilding(Code::SpellForge);
    if (!forge) return {};
    reply::SpellQueue queue{forge->id, lastActionTime(*forge)};
    for (const Batch& batch : forge->queue) queue.codes.push_back(batch.code);
    return queue;
}

}  // namespace

void requireIdle(const Building& building) {
    require(building.finishTime == 0, ErrorId::BadData);
}

void runQueues(World& world, Player& player, int64_t until) {
    std::vector<Queue> queues;
    for (Building& building : player.buildings) {
        if (!building.queue.empty()) queues.emplace_back(player, building);
    }
    // One unit at a time across all queues, since the barracks compete for the room in the camps.
    while (true) {
        Queue* first = nullptr;
        int64_t moment = until + 1;
        for (Queue& queue : queues) {
            if (const auto finish = queue.nextFinish(); finish && *finish < moment) {
                first = &queue;
                moment = *finish;
            }
        }
        if (!first) break;
        first->finishHead(world, moment);
    }
    for (Queue& queue : queues) queue.runUntil(until);
}

void addTraining(Features& features) {
    features.state(soldiers);
    features.state(spells);
    features.state(barrackQueues);
    features.state(spellQueue);
    features.on(train);
    features.on(cancelSoldiers);
    features.on(produceSpell);
    features.on(cancelSpell);
    features.on(finishNow<request::FastTrainSoldiers, Code::Barrack>);
    features.on(finishNow<request::FastProduceSpells, Code::SpellForge>);
}

}  // namespace server
