// The defender's side of a raid: reports and replays.
#include "data/rules/StringUtil.h"
#include "net/wire/FrameCutter.h"
#include "server/raid/Raids.h"
#include "server/session/AllFeatures.h"
#include "server/store/Json.h"
#include "server/store/Store.h"
#include "server/world/Call.h"
#include "server/world/Rows.h"

namespace server {
namespace {

reply::DefenceReports reports(World&, Player& player) {
    reply::DefenceReports list;
    for (const DefenceReport& report : player.reports) {
        list.items.push_back({.id = static_cast<uint64_t>(report.battleId),
                              .value = player.id,
                              .attackerId = report.attackerId,
                              .attackerName = report.attackerName,
                              .attackerLevel = report.attackerLevel,
                              .attackerGlory = report.attackerGlory,
                              .silverTaken = report.silver,
                              .foodTaken = report.food,
                              .gloryChange = std::abs(report.glory),
                              .win = report.stars == 0,
                              .stars = report.stars,
                              .destruction = report.destruction,
                              .troops = report.troops,
                              .seen = report.seen,
                              .time = report.time});
    }
    return list;
}

// Marked first, or the answer would raise the alert again.
void readReports(Call& call, const request::DefenceReports&) {
    acknowledgeRaids(call.player);
    call.replyState(Reply::DefenceReports);
}

// An unseen report sends the client home, so it is pushed only to one that has just waited the raid out.
void sendDueReports(World& world, Player& player) {
    Session& session = *world.session(player);
    session.waitingOutRaid = false;
    if (!std::exchange(session.reportsDue, false)) return;
    world.pushState(player, Reply::Tombstones);
    world.pushState(player, Reply::DefenceReports);
}

bool fitsFrame(const reply::Replay& replay) {
    return wire::encode(replay).enpacket().size() <= FrameCutter::kMaxFrameSize;
}

// The position samples only keep a replay in step, and are most of a record.
std::string withoutSamples(const std::string& packed) {
    const std::string record = StringUtil::decompress_string(StringUtil::restoreSendToServerCompressStrByStr(packed));
    return packRecord(record.substr(0, record.rfind('#') + 1));
}

// A replay without buildings is how the client learns that there is none.
void replay(Call& call, const request::Replay& order) {
    call.ifRefused(reply::Replay{});
    const auto battleId = static_cast<int64_t>(order.uid);
    const auto document = call.world.store.get(Battle::kKind, battleId);
    const auto record = call.world.store.get(Battle::kRecordKind, battleId);
    if (!document || !record) return call.reply(reply::Replay{});
    const auto battle = Json::to<Battle>(*document);
    if (call.player.id != battle.attackerId && call.player.id != battle.defenderId) return call.reply(reply::Replay{});

    reply::Replay answer{
        {battle.attackerId, battle.defenderId, *record, recordsOf(battle.buildings), recordsOf(battle.heroes)}};
    if (!fitsFrame(answer)) answer.value.dispatchList = withoutSamples(*record);
    call.reply(fitsFrame(answer) ? answer : reply::Replay{});
}

}  // namespace

void acknowledgeRaids(Player& player) {
    for (DefenceReport& report : player.reports) report.seen = true;
    for (Building& building : player.buildings) building.ruined = false;
}

std::string packRecord(std::string_view text) {
    // Compressed bytes that spell the escape marker could not be unpacked; another level gives other bytes.
    std::string bytes;
    for (int level = 9; level > 0; --level) {
        bytes = StringUtil::compress_string(text, level);
        if (bytes.find(StringUtil::kNulMarker) == std::string::npos) break;
    }
    return StringUtil::handleSendToServerCompressStrByStr(bytes);
}

void addReports(Features& features) {
    features.state(reports);
    features.on(readReports);
    features.on(replay);
    features.sentState.add(sendDueReports);
}

}  // namespace server
