// The invasions of a player's own town. One that is due waits for the player, and may be tried until it is held.
#include "data/tables/Infos.h"
#include "server/session/AllFeatures.h"
#include "server/world/Call.h"
#include "server/world/Economy.h"

namespace server {
namespace {

constexpr int kFirstInvadedHall = 4;
constexpr int kPeaceAfterVictory = 8 * kHour;

bool hasInvasionsLeft(const CampaignState& state) {
    return state.invasionsHeld < std::ssize(infos().evilInfo->rewards());
}

// The first is due as soon as the town is worth it, which is also what a client that has not heard of it offers.
void announceFirst(World&, Player& player) {
    CampaignState& state = player.campaign;
    if (state.invasionTime == 0 && hasInvasionsLeft(state) && player.townHallLevel() >= kFirstInvadedHall) {
        state.invasionTime = now();
    }
}

void begin(Call& call, const request::InvasionStart&) {
    CampaignState& state = call.player.campaign;
    require(state.invasionTime != 0, ErrorId::BadData);
    if (state.invasionTime > now()) payForTime(call.world, call.player, {.secondsLeft = state.invasionTime - now()});
    state.invasionTime = now();
    state.invasionBegun = true;
}

void end(Call& call, const request::InvasionResult& held) {
    Player& player = call.player;
    CampaignState& state = player.campaign;
    // 0 comes at the start of the battle as well as after a defeat.
    if (held.value != 1 || !std::exchange(state.invasionBegun, false)) return;
    const _EvelRewards reward = infos().evilInfo->getEvilRewardsByStageId(++state.invasionsHeld);
    gain(player, ResourceType::Silver, reward.silver);
    setGlory(player, player.glory + reward.glory);
    if (reward.frag > 0) player.items[reward.frag] += reward.fragNum;
    state.invasionTime = hasInvasionsLeft(state) ? now() + kPeaceAfterVictory : 0;
    call.world.emit(player, {Event::InvasionHeld});
}

}  // namespace

void addInvasions(Features& features) {
    features.on(begin);
    features.on(end);
    features.timePassed.add(announceFirst);
    features.playerRecord.add([](World&, Player& player, PlayerDto& dto) {
        dto.m_evilInvadeStage = player.campaign.invasionsHeld + 1;
        dto.m_evilInvadeTime = player.campaign.invasionTime;
    });
}

}  // namespace server
