// The player's own record: its state message, the name and the guide's progress.
#include "data/rules/GuideAttack.h"
#include "data/rules/Parse.h"
#include "server/session/AllFeatures.h"
#include "server/store/Json.h"
#include "server/world/Call.h"
#include "server/world/Rows.h"

namespace server {
namespace {

constexpr size_t kMaxNameBytes = 36;

int vipState(VipStanding vip) {
    return vip.active ? VipState::Unlimited : 0;
}

reply::Player playerRecord(World& world, Player& player) {
    reply::Player record{.guideFinished = player.guide.finished,
                         .guideTask = player.guide.task,
                         .guideStep = player.guide.step,
                         .guideData = player.guide.note,
                         .townHallLevel = player.townHallLevel()};
    const VipStanding vip = vipOf(player);
    PlayerDto& dto = record.dto;
    dto.m_playerId = player.id;
    dto.m_playerName = player.name;
    dto.m_hasSetPlayerName = !player.name.empty();
    dto.m_level = record.townHallLevel;
    dto.m_exp = player.exp;
    dto.m_glory = player.glory;
    dto.m_honor = player.honor;
    dto.m_fightingPower = fightingPower(player);
    dto.guradTime = player.shieldEndTime;
    dto.m_gold = player.gold;
    dto.m_silver = player.silver;
    dto.m_food = player.food;
    dto.m_serverTime = now();
    dto.m_serverNumber = kServerNumber;
    dto.m_dailyResetTime = timeOfDay(now(), 0, 1);
    dto.m_newbieTime = player.createdAt;
    dto.m_vipState = vipState(vip);
    dto.m_vipLevel = vip.level;
    dto.m_vipExp = player.vipExp;
    dto.m_physicalPower = player.stamina;
    dto.m_physicalPowerTime = player.staminaFullTime;
    world.features.playerRecord(world, player, dto);
    return record;
}

reply::Vip vip(World&, Player& player) {
    const VipStanding standing = vipOf(player);
    return {vipState(standing), standing.level, player.vipExp};
}

reply::Heroes heroes(World&, Player& player) {
    reply::Heroes list;
    for (const Hero& hero : player.heroes) list.items.push_back(recordOf(hero));
    return list;
}

reply::Items items(World&, Player& player) {
    reply::Items list;
    for (const auto& [code, count] : player.items) {
        if (count > 0) list.items.push_back({code, count});
    }
    return list;
}

void recover(World&, Player& player) {
    regainStamina(player);
    for (Hero& hero : player.heroes) {
        if (hero.healEndTime <= now()) hero.healEndTime = 0;
    }
}

bool isProperName(const std::string& name) {
    const auto isControl = [](unsigned char letter) { return letter < ' '; };
    return !name.empty() && name.size() <= kMaxNameBytes && Parse::trim(name) == name &&
           std::ranges::none_of(name, isControl) && Json::isText(name);
}

void setName(Call& call, const request::SetPlayerName& name) {
    call.ifRefused(reply::PlayerNameSet{});
    // A name is chosen once, in the guide, whose naming step may send an accepted name again.
    require(isProperName(name.value) && (call.player.name.empty() || name.value == call.player.name), ErrorId::BadName);
    const Player* bearer = call.world.findByName(name.value);
    require(!bearer || bearer == &call.player, ErrorId::NameTaken);
    call.player.name = name.value;
    call.reply(reply::PlayerNameSet{});
}

// The guide only moves on: a finished one stays finished, and an earlier task than the one saved is not kept (the
// client rebuilds its task from the town, and reads none of this back).
void saveGuide(Call& call, const request::SaveGuide& progress) {
    Guide& guide = call.player.guide;
    if (guide.finished) return;
    guide.finished = progress.finished != 0;
    // The guide's last battle lays its graves once it is over.
    if (guide.finished) call.player.guideGraves = GuideAttack::kGraves;
    guide.note = progress.note;
    if (progress.task < guide.task) return;
    guide.task = progress.task;
    guide.step = progress.step;
}

}  // namespace

void addProfile(Features& features) {
    features.state(playerRecord);
    features.state(vip);
    features.state(heroes);
    features.state(items);
    features.timePassed.add(recover);
    features.on(setName);
    features.on(saveGuide);
}

}  // namespace server
