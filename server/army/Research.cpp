// The laboratory, and unlocking soldiers and spells for yuanbao.
#include "data/rules/Research.h"
#include "data/rules/Const.h"
#include "data/tables/Infos.h"
#include "server/army/Army.h"
#include "server/campaign/Progress.h"
#include "server/session/AllFeatures.h"
#include "server/town/Town.h"
#include "server/world/Call.h"
#include "server/world/Rows.h"

namespace server {
namespace {

SpeedBonus::Pace researchPace(const Player& player) {
    return SpeedBonus::workshopPace(SpeedBonus::kLab, infos().vipInfo->getVipSpeedXbyType(
                                                          VipSpeed::Research, player.lab.researching, vipOf(player)));
}

int researchSpeed(const Player& player) {
    return researchPace(player).at(engine::Clock::milliseconds());
}

std::vector<_SoldierSpellLevel> records(const Player& player) {
    const Laboratory& lab = player.lab;
    std::vector<_SoldierSpellLevel> list;
    const auto add = [&](int code) {
        const auto paid = lab.unlocked.find(code);
        const int unlocked = paid != lab.unlocked.end() ? paid->second : unitRow(code, 1).unlockStage == 0;
        const bool running = lab.researching == code;
        list.push_back({code, player.levelOf(code), unlocked, running, running ? lab.work.secondsLeft : 0});
    };
    std::ranges::for_each(Code::kSoldiers, add);
    std::ranges::for_each(Code::kSpells, add);
    return list;
}

bool isResearchable(int code) {
    return Const::isSmallSoldier(code) || Const::isSpellBullet(code);
}

void finishResearch(World& world, Player& player) {
    const int code = std::exchange(player.lab.researching, 0);
    const int level = player.levelOf(code) + 1;
    player.lab.levels[code] = level;
    player.lab.work = {};
    world.emit(player, {Event::Researched, code, level});
}

// The client may have finished the running research a moment sooner.
void finishIfEndingNow(World& world, Player& player) {
    const Laboratory& lab = player.lab;
    if (lab.researching == 0) return;
    require(lab.work.secondsLeft <= kClockSlack * researchSpeed(player), ErrorId::BadData);
    finishResearch(world, player);
}

// What the laboratory lists, as the client's laboratory panel does; nothing without a laboratory.
std::vector<ValuePair> labChoices(const Player& player) {
    const Building* lab = player.firstBuilding(Code::Lab);
    if (!lab) return {};
    const bool hasSpellForge = player.firstBuilding(Code::SpellForge) != nullptr;
    return Research::choices(records(player), currentStage(player), lab->level, hasSpellForge);
}

void startResearch(Call& call, const request::StartResearch& order) {
    Player& player = call.player;
    Laboratory& lab = player.lab;
    const int code = order.value;
    call.ifRefused(reply::ResearchStarted{code});
    finishIfEndingNow(call.world, player);
    const Building* building = player.firstBuilding(Code::Lab);
    require(isResearchable(code) && building, ErrorId::BadData);
    requireIdle(*building);
    require(Research::isOpen(labChoices(player), code), ErrorId::BadData);
    const UnitRow row = unitRow(code, player.levelOf(code));
    spend(call.world, player, row.research);
    lab.researching = code;
    lab.work = {row.researchTime, engine::Clock::milliseconds()};
    call.reply(reply::ResearchStarted{code});
}

// The research may have ended here a moment before the client's countdown.
void finishNow(Call& call, const request::FastFinishResearch& order) {
    Player& player = call.player;
    const bool running = order.code != 0 && player.lab.researching == order.code;
    payForTime(call.world, player,
               {.secondsLeft = running ? player.lab.work.secondsLeft : 0,
                .speed = researchSpeed(player),
                .named = order.secondsLeft});
    if (running) finishResearch(call.world, player);
}

// The barracks and the spell forge unlock a kind's first level, the laboratory the next level of what it lists.
void unlock(Call& call, const request::UnlockResearch& order) {
    call.ifRefused(reply::ResearchUnlocked{});
    require(isResearchable(order.code), ErrorId::BadData);
    // Its own research may have ended a moment sooner on the client, which then unlocks the level after.
    if (call.player.lab.researching == order.code &&
        order.level == Research::nextLevel(call.player.levelOf(order.code) + 1)) {
        finishIfEndingNow(call.world, call.player);
    }
    const UnitRow row = unitRow(order.code, order.level);
    require(row.exists &&
                Research::mayUnlock(labChoices(call.player), order.code, call.player.levelOf(order.code), order.level),
            ErrorId::BadData);
    spend(call.world, call.player, row.unlock);
    int& unlocked = call.player.lab.unlocked[order.code];
    if (unlocked == 0 && order.level == Research::kFirstLevel) call.player.lab.bought.push_back(order.code);
    unlocked = std::max(unlocked, order.level);
    call.reply(reply::ResearchUnlocked{});
}

reply::ResearchLevels levels(World&, Player& player) {
    return {records(player)};
}

reply::ResearchUnlocked loginStep(World&, Player&) {
    return {};
}

}  // namespace

std::vector<ValuePair> offers(const Player& player, bool spells) {
    return Research::offers(records(player), currentStage(player), spells);
}

void runArmy(World& world, Player& player, int64_t until) {
    if (Laboratory& lab = player.lab; lab.researching != 0) {
        const SpeedBonus::Pace pace = researchPace(player);
        if (const int64_t end = momentAfter(lab.work, lab.work.secondsLeft, pace); end <= until) {
            // A new level may train at another pace.
            runQueues(world, player, end);
            finishResearch(world, player);
        } else {
            countDown(lab.work, until, pace);
        }
    }
    runQueues(world, player, until);
}

void addResearch(Features& features) {
    features.state(levels);
    features.state(loginStep);
    features.on(startResearch);
    features.on(finishNow);
    features.on(unlock);
}

}  // namespace server
