// The login, the player's own record, name, purchases and VIP state.
#include <limits>
#include <utility>

#include "data/Vars.h"
#include "data/rules/StringUtil.h"
#include "net/Network.h"
#include "net/NetworkCallBack.h"
#include "net/replies/Handlers.h"
#include "pub/Util.h"
#include "scene/MainScene.h"
#include "scene/TroopsLayer.h"
#include "ui/MainUILayer.h"

namespace replies {
namespace {

// This value does not come from the server: playerBasicInfoReturn writes it over the record after
// each player reply.
constexpr int kCitySearchPeriod = 120;
// The two values of banEndTime that are not a point in time; recordBan tests them before it
// formats a positive one as a date.
constexpr int kBannedForEver = -1;
constexpr int kBanUndecided = 0;
// The HUD knows the products by bit, in this order.
constexpr int kProductsByBit[] = {10123, 10124, 10125, 10126, 10127, 10100, 10101, 10102, 10103, 10104};

void heatbeatRetuen(const reply::Heartbeat&) {
    Network::getInstance()->m_netAlive = true;
}

// A negative end time other than kBannedForEver leaves the earlier text standing, while the reason
// is replaced each time.
void recordBan(const reply::Login& ban) {
    Vars& vars = *Vars::getInstance();
    if (ban.banEndTime == kBannedForEver) {
        vars.m_banEndText = tr("network.banned.forever");
    } else if (ban.banEndTime == kBanUndecided) {
        vars.m_banEndText = tr("network.banned.undecided");
    } else if (ban.banEndTime > 0) {
        vars.m_banEndText = StringUtil::timeStamp2str(ban.banEndTime);
    }
    vars.m_banReason = ban.banReason;
}

// Takes the whole message instead of a decoded body because the head decides first: the body is
// read as a Login only when the error is Banned.
void loginReturn(Message& message) {
    database().m_newDayAsked = false;  // what a login sends is the server's whole word
    reachLoadState(LoadState::LoggingIn);
    Network::getInstance()->setLoginState(true);
    // The ban's text and reason have to be in Vars before messageErrorCheck handles the same
    // message.
    if (message.getHead().m_errorId == ErrorId::Banned) recordBan(wire::decode<reply::Login>(message));
    NetworkCallBack::messageErrorCheck(message);
    // In the town, this is the answer to logging in again after a lost connection.
    if (Vars::getInstance()->m_inGame && message.getHead().m_errorId == ErrorId::None) {
        if (MainScene* scene = MainScene::existing()) scene->m_troopsLayer->connectionRestored();
    }
}

// One number carries two meanings: a positive value is the end time of a limited VIP, anything
// else is the state itself. So 1700000000 gives Limited with that end time, while 0 is stored as
// the state and leaves the earlier end time alone.
void setVipState(int received) {
    playerDto().m_vipState = received > 0 ? VipState::Limited : received;
    if (received > 0) database().m_vipEndTime = received;
}

void playerBasicInfoReturn(Message& message) {
    // Read over a copy of the record, so that the fields which do not travel keep their values.
    PlayerDto& player = playerDto();
    reply::Player received{.dto = player};
    wire::Reader{message}(received);
    // A new day changes no purse, and the client spends ahead of the server: what it spent while the day's counts
    // were on their way would come back with them.
    if (std::exchange(database().m_newDayAsked, false)) {
        // Suppose the client spent 100 of 600 gold while the request was under way: the reply
        // still says 600, and this keeps the 500. The exchange has already lowered the flag, so
        // the next player reply sets the purse again.
        received.dto.m_gold = player.m_gold;
        received.dto.m_silver = player.m_silver;
        received.dto.m_food = player.m_food;
        received.dto.m_physicalPower = player.m_physicalPower;
    }
    // From here on the live record is adjusted in place, so the steps below must follow this
    // assignment or it would undo them.
    player = received.dto;

    // Server time minus device time, subtracted in 64 bits before narrowing. A server at 1000100
    // and a device at 1000000 give an offset of 100.
    database().m_serverTimeOffset = static_cast<int32_t>(static_cast<int64_t>(player.m_serverTime) - Clock::seconds());
    // The field arrives as the shield's end and is kept as seconds left at the time of this reply,
    // so it must be converted just once per reply.
    player.guradTime = secondsUntil(player.guradTime);
    player.m_citySearchPeriod = kCitySearchPeriod;
    // The state field of the record may hold an end time as well, and setVipState splits the two.
    setVipState(player.m_vipState);

    Vars& vars = *Vars::getInstance();
    vars.m_flagBeginner = received.guideFinished == 0;
    vars.m_guideData = received.guideData;
    vars.m_townHallLevel = received.townHallLevel;
    // Without a shield the time left is negative: the end on the wire is 0.
    const std::string shield = player.guradTime > 0 ? fmt::format("{} s", player.guradTime) : "none";
    Log::write("player {} \"{}\": level {}, glory {}, gold {}, silver {}, food {}, shield {}, town hall {}",
               player.m_playerId, player.m_playerName, player.m_level, player.m_glory, player.m_gold, player.m_silver,
               player.m_food, shield, received.townHallLevel);

    // Sequence id 0 means the record came as a step of loading; with any other id a request's
    // callback is run instead.
    if (message.getHead().m_seqId == 0) {
        reachLoadState(LoadState::Player);
    } else {
        runCallback(message.getHead(), lastBuilding());
    }
}

// These are totals, not gains: they replace the purse, and are in place before the HUD is told to
// refresh.
void playerResourceReturn(const reply::Resources& resources) {
    PlayerDto& player = playerDto();
    player.m_gold = resources.gold;
    player.m_silver = resources.silver;
    player.m_food = resources.food;
    postToHud(&MainUILayer::refreshMainUI);
}

void serverCurrentSystemTimeReturn(const reply::ServerTime& time) {
    database().m_serverSystemTime = time.value;
}

void setPlayerNameReturn(const reply::PlayerNameSet&, const MessageHead& head) {
    // Raised on failure too, since the outcome recorded next tells whether the name was accepted.
    database().m_nameChanged = true;
    recordOutcome(head);
    if (head.m_errorId == ErrorId::None) playerDto().m_hasSetPlayerName = 1;
}

void requestRandomNameReturn(const reply::RandomName& ending, const MessageHead& head) {
    const auto beginnings = StringUtil::split(StringUtil::trim(FileUtil::readFull("mingcheng.txt")), "\n");
    // Unsigned, so that the remainder below is a valid index: 1234567 with 100 beginnings picks
    // number 67. An empty list leaves the server's ending as the whole name.
    const auto pick = static_cast<unsigned>(Util::millisecondNow());
    playerDto().m_playerName = (beginnings.empty() ? "" : beginnings[pick % beginnings.size()]) + ending.value;
    database().m_nameChanged = true;
    recordOutcome(head);
}

// The position in the table becomes the bit: 10123 is first and gives 1, 10100 is sixth and gives
// 32. An unlisted product gives 0, so reordering the table changes what the HUD is told.
unsigned productBit(int productId) {
    const auto* found = std::ranges::find(kProductsByBit, productId);
    return found == std::end(kProductsByBit) ? 0 : 1u << (found - kProductsByBit);
}

void rechargeYuanbaoReturn(const reply::Recharged& purchase) {
    int& gold = playerDto().m_gold;
    // Added in 64 bits and then clamped: 2147483600 plus 100 would overflow an int and ends at
    // 2147483647 instead, and a sum below zero ends at 0.
    gold = static_cast<int>(std::clamp<int64_t>(int64_t{gold} + purchase.gold, 0, std::numeric_limits<int>::max()));
    // The bit is worked out now and captured by value, so the posted call does not depend on the
    // purchase, which is only held by reference here.
    postToHud([bit = productBit(purchase.productId)](MainUILayer& hud) {
        hud.rechargeNotify();
        hud.postRechargeMessage(bit);
    });
}

void vipInfoReturn(const reply::Vip& vip) {
    setVipState(vip.state);
    playerDto().m_vipLevel = vip.level;
    playerDto().m_vipExp = vip.exp;
    if (auto* scene = MainScene::existing()) Callback(scene->m_troopsLayer, &TroopsLayer::vipReturnRefresh).post();
}

void recieveReChargeInfo(const reply::RechargeInfo& info) {
    database().rechargeInfo = info.value;
    reachLoadState(LoadState::Recharge);
}

void checkVersionReturn(const reply::VersionChecked& version, const MessageHead& head) {
    database().m_versionState = version.state;
    database().m_versionText = version.text;
    runCallback(head);
}

}  // namespace

// The handlers above are local to this file and take effect only through this table. Login and
// Player are listed by reply id because their handlers take the raw message; the others take a
// decoded body.
Handlers sessionHandlers() {
    return {
        {Reply::Login, loginReturn},
        {Reply::Player, playerBasicInfoReturn},
        on(heatbeatRetuen),
        on(playerResourceReturn),
        on(serverCurrentSystemTimeReturn),
        on(setPlayerNameReturn),
        on(requestRandomNameReturn),
        on(rechargeYuanbaoReturn),
        on(vipInfoReturn),
        on(recieveReChargeInfo),
        on(checkVersionReturn),
    };
}

}  // namespace replies
