// The four rankings, and the rewards that three of them earn every evening.
#include <fmt/format.h>

#include <algorithm>

#include "data/tables/Infos.h"
#include "server/session/AllFeatures.h"
#include "server/world/Call.h"
#include "server/world/Rows.h"

namespace server {
namespace {

constexpr int kRewardHour = 21;
// Cuts only the list. rank() finds the viewer's own place before that.
constexpr size_t kRowsShown = 100;
constexpr int kMostDaysPaidLate = 3;

using Measure = std::function<int(const Player&)>;

// Of the rankings' day that holds a moment.
int dayEnd(int moment) {
    // At 20:59 the day ends at 21:00 today, and from 21:00 on it ends tomorrow. So dayEnd() of one
    // day's end gives the end of the next, which gainOfDay() and closeDays() rely on.
    const int today = timeOfDay(moment, kRewardHour);
    return moment < today ? today : timeOfDay(moment, kRewardHour, 1);
}

// Computer players do not raid for glory. Most are given a gain that grows through the day, and is always the same.
int computerGain(const Player& computer, int end) {
    constexpr int kSpread = 211, kIdle = 80;
    // From -80 to 130, fixed by the id and the day. A remainder of 150 makes 70, of which 52 show
    // six hours before the end. Remainders up to 80 keep the computer out of the ranking.
    const int wholeDay = (computer.id * 7919 + end / kDay * 104 * (computer.id % 17 + 1)) % kSpread - kIdle;
    return std::min(computer.glory, wholeDay * std::clamp(kDay - (end - now()), 0, kDay) / kDay);
}

// A player's day turns only when the player is touched, so others may be a day ahead or behind.
Measure gainOfDay(int end) {
    return [end](const Player& player) {
        const RankingDay& day = player.rankingDay;
        if (player.computer) return computerGain(player, end);
        if (day.end == end) return player.glory - day.gloryAtStart;
        // A player already in the next day has this day's gain in gainBefore. One whose record is
        // at any other day counts 0.
        return day.end == dayEnd(end) ? day.gainBefore : 0;
    };
}

int gloryOf(const Player& player) {
    return player.glory;
}

// Of everyone whose value is above 0. The extra figure is the gap to the place above.
_RankingData rank(const World& world, const Player& viewer, const Measure& measure) {
    _RankingData ranking;
    auto& rows = ranking.rows;
    for (const auto& [id, player] : world.players()) {
        if (const int value = measure(player); value > 0)
            rows.push_back({id, player.shownName(), value, player.honor, kServerNumber});
    }
    // Highest value first, and the lower id first among equals, so that ties keep their order
    // between calls.
    std::ranges::sort(rows, {}, [](const _RankingDataItem& row) { return std::pair(-row.value, row.playerId); });
    if (const auto own = std::ranges::find(rows, viewer.id, &_RankingDataItem::playerId); own != rows.end()) {
        ranking.ownPlace = static_cast<int>(own - rows.begin()) + 1;
        ranking.ownValue = own->value;
        // With 900 above and 750 for the viewer, the gap is 150. The first place has no row above
        // to read.
        ranking.ownExtra = own == rows.begin() ? 0 : own[-1].value - own->value;
    }
    rows.resize(std::min(rows.size(), kRowsShown));
    return ranking;
}

void warRanking(Call& call, const request::WarRanking&) {
    call.reply(reply::WarRanking{rank(call.world, call.player, fightingPower)});
}

void gloryRanking(Call& call, const request::GloryRanking&) {
    call.reply(reply::GloryRanking{rank(call.world, call.player, gloryOf)});
}

void gainRanking(Call& call, const request::GainRanking&) {
    _RankingData ranking = rank(call.world, call.player, gainOfDay(dayEnd(now())));
    // Replaces the gap with the best gain of any day, including the one still running.
    ranking.ownExtra = std::max(call.player.rankingDay.bestGain, ranking.ownValue);
    call.reply(reply::GainRanking{ranking});
}

void arenaRanking(Call& call, const request::ArenaRanking&) {
    call.reply(
        reply::ArenaRanking{rank(call.world, call.player, [](const Player& player) { return player.arena.wins; })});
}

void reward(World& world, Player& player, int type, int place) {
    for (const _RankRewardData& row : infos().rankRewardInfo->getRewardDataByType(type)) {
        // Both ends of a row's range count. A place that no row covers brings no mail.
        if (place < row.ranking || place > row.rankingEnd) continue;
        sendMail(world, player,
                 {.title = fmt::format("rankMail.title.{}", type),
                  .text = "rankMail.text",
                  .gold = row.yuanbao,
                  .silver = row.silver,
                  .food = row.food,
                  .gloryCoins = row.gloryCoin,
                  .arenaCoins = row.pkCoin});
    }
}

void closeDays(World& world, Player& player) {
    RankingDay& day = player.rankingDay;
    // A new record starts from the present glory, so what was earned earlier does not count as a
    // gain.
    if (day.end == 0) day = {dayEnd(now()), player.glory};
    if (player.computer || now() < day.end) return;
    // Pays the oldest day first. After five days away three are paid and the others lapse.
    for (int paid = 0; day.end <= now() && paid < kMostDaysPaidLate; ++paid) {
        reward(world, player, RankRewardInfo::kGloryType, rank(world, player, gloryOf).ownPlace);
        // Must run before day is replaced below, because the player's own gain is found through
        // day.end. Places are those of the moment of paying.
        reward(world, player, RankRewardInfo::kGainType, rank(world, player, gainOfDay(day.end)).ownPlace);
        reward(world, player, RankRewardInfo::kArenaType, player.arena.rank);
        const int gain = player.glory - day.gloryAtStart;
        // The first late day takes the whole gain since gloryAtStart, and the glory then becomes
        // the new start.
        day = {dayEnd(day.end), player.glory, gain, std::max(day.bestGain, gain)};
    }
    // Makes a difference only when more days were missed than are paid.
    day.end = dayEnd(now());
}

}  // namespace

void addRankings(Features& features) {
    features.on(warRanking);
    features.on(gloryRanking);
    features.on(gainRanking);
    features.on(arenaRanking);
    features.timePassed.add(closeDays);
}

}  // namespace server
