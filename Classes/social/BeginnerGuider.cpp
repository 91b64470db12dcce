/*
 * Keeps a new player's place in the guide, a task and a step held in Vars, and moves it on.
 * getStepData rebuilds that place from the town's buildings, the stages won and the heroes. The
 * methods that advance the guide change the task or step and end in showGuiderView, which takes
 * the old pointer away, looks the step up in the plist, has the new pointer placed and saves the
 * progress.
 */
#include "social/BeginnerGuider.h"

#include <algorithm>

#include "data/rules/Const.h"
#include "data/rules/GuideBuildings.h"
#include "data/rules/Parse.h"
#include "engine/services/Plist.h"
#include "hero/HeroUtil.h"
#include "net/DataInteraction.h"
#include "net/Database.h"
#include "scene/TopLayer.h"
#include "ui/MainUILayer.h"
#include "units/GuideTask.h"
#include "units/Surroundings.h"
#include "units/buildings/Barrack.h"

namespace {

constexpr int kFirstStage = 71001;
constexpr int kSecondStage = 71002;
constexpr int kTrainingStep = 2;

struct Progress {
    int task = 0;
    int step = 0;
};

// The task that each of the guide's constructions belongs to, and where it resumes while the construction runs.
struct Milestone {
    int code;
    int task;
    int stepsFromEnd;
};

// Each code in GuideBuildings::kConstructions needs a row here; the assertion below stops the
// build when one is missing.
constexpr Milestone kMilestones[] = {
    {Code::TigerCannon, GuideTask::kBuildCannon, 2}, {Code::TownHall, GuideTask::kUpgradeTownHall, 1},
    {Code::Barrack, GuideTask::kBuildBarracks, 2},   {Code::FoodStorage, GuideTask::kBuildGranary, 2},
    {Code::Farm, GuideTask::kBuildFarm, 2},          {Code::SilverStorage, GuideTask::kBuildTreasury, 2},
    {Code::SilverMine, GuideTask::kBuildMine, 2},    {Code::HeroCamp, GuideTask::kBuildHeroCamp, 2},
};
constexpr const Milestone* milestoneOf(int code) {
    const auto found = std::ranges::find(kMilestones, code, &Milestone::code);
    return found != std::end(kMilestones) ? found : nullptr;
}
// progressOfTown dereferences the result of milestoneOf without a null check and relies on this.
static_assert(std::ranges::all_of(GuideBuildings::kConstructions, [](const GuideBuildings::Construction& construction) {
    return milestoneOf(construction.code) != nullptr;
}));

// The number of steps is read from the row of step 0. A task without that row counts 0 steps.
int stepsOf(int task) {
    return BeginnerGuider::getBeginnerGuiderStepData(task, 0).maxStepInTask;
}

// The first open stage has to lie beyond the given one: with 71002 open, 71001 is won but 71002 is
// not.
bool hasWon(int stage) {
    return playerDto().m_firstOpenCheckpoint > stage;
}

// Usually the next task by number, with exceptions for what the player has already done. A hero in
// camp slot 0 leads from the camp straight to the mine. For the barracks the victory is asked
// before the army, since a player who has won and still has a full army would otherwise be sent
// into the second battle again.
int taskAfter(const Milestone& built) {
    if (built.code == Code::HeroCamp && HeroUtil::isHeroOnCamp(0)) return GuideTask::kBuildMine;
    if (built.code == Code::Barrack && hasWon(kSecondStage)) return GuideTask::kUpgradeTownHall;
    if (built.code == Code::Barrack && troopsLayer().getNowSoldierSpace() >= Barrack::kGuideArmySpace) {
        return GuideTask::kSecondBattle;
    }
    return built.task + 1;
}

// The latest of the guide's constructions that the town has, done or under way, tells how far the guide has come.
Progress progressOfTown() {
    const auto& town = Database::getInstance()->buildingDtoDatas;
    // The first construction that matches decides, so the order of kConstructions matters: later
    // ones in the guide must stand before earlier ones.
    for (const GuideBuildings::Construction& construction : GuideBuildings::kConstructions) {
        const auto found = std::ranges::find(town, construction.code, &_BuildingDtoData::code);
        if (found == town.end()) continue;
        const Milestone& milestone = *milestoneOf(construction.code);
        // Steps count from 0, so a task of 5 steps with stepsFromEnd 2 resumes at step 3, with
        // steps 3 and 4 still to go.
        if (found->underConstruction == 1) return {milestone.task, stepsOf(milestone.task) - milestone.stepsFromEnd};
        // A building below the wanted level that is not under construction decides nothing, and
        // the search goes on to the next entry.
        if (found->level >= construction.level) return {taskAfter(milestone)};
    }
    if (HeroUtil::isRecruitHeros()) return {GuideTask::kBuildHeroCamp};
    return {hasWon(kFirstStage) ? GuideTask::kRecruitHero : GuideTask::kFirstBattle};
}

void moveTo(Progress progress) {
    vars().m_currentTask = progress.task;
    vars().m_currentStep = progress.step;
}

}  // namespace

BeginnerGuiderStepData BeginnerGuider::getBeginnerGuiderStepData(int task, int step) {
    const Plist table = Plist::load("BeginnerGuiderConfig.plist");
    // The key is the task followed directly by the step, so task 3, step 2 is looked up as "32". A
    // value that does not split into exactly three fields yields the all-zero row.
    const auto fields = Parse::split(table[fmt::format("{}{}", task, step)].text(), ";");
    if (fields.size() != 3) return {};
    const BeginnerGuiderStepData row{Parse::toInt(fields[0]), Parse::toInt(fields[1]), Parse::toInt(fields[2])};
    Log::write("guide task {} step {}: menu {}, element {}, steps {}", task, step, row.menuID, row.ID,
               row.maxStepInTask);
    return row;
}

int BeginnerGuider::getPVEIDByCurrentTask() {
    if (vars().m_currentTask == GuideTask::kFirstBattle) return kFirstStage;
    return vars().m_currentTask == GuideTask::kSecondBattle ? kSecondStage : 0;
}

void BeginnerGuider::getStepData() {
    moveTo(progressOfTown());
}

void BeginnerGuider::reset() {
    removeGuiderView();
    if (m_tracing) stopTracing();
    // The war flag is dropped only if the guide's own attack raised it; a war of another kind
    // keeps its flag.
    if (std::exchange(m_inScriptedWar, false)) troopsLayer().m_inWar = false;
}

void BeginnerGuider::showGuiderView() {
    // The old pointer goes first, because placePointer leaves m_guider untouched when no screen
    // matches the step.
    removeGuiderView();
    placePointer(getBeginnerGuiderStepData(vars().m_currentTask, vars().m_currentStep));
    saveCurrentStepData();
}

void BeginnerGuider::showNextGuiderView() {
    // With 4 steps, step 3 is the last and leads to the next task. A count of 0 gives -1 here, so
    // such a task is left at once.
    if (vars().m_currentStep >= stepsOf(vars().m_currentTask) - 1) return showNextTaskGuiderView();
    ++vars().m_currentStep;
    showGuiderView();
}

void BeginnerGuider::showNextTaskGuiderView() {
    ++vars().m_currentTask;
    showTaskStartGuiderView();
}

void BeginnerGuider::showTaskStartGuiderView() {
    vars().m_currentStep = 0;
    showGuiderView();
}

void BeginnerGuider::handleBarrackPanel() {
    Vars& state = vars();
    if (!state.m_flagBeginner || state.m_currentTask != GuideTask::kTrainSoldiers) return;
    // The step becomes 2 in any case, but the pointer is placed and the progress saved only if it
    // was another step before. Opening the panel again at step 2 changes nothing.
    if (std::exchange(state.m_currentStep, kTrainingStep) != kTrainingStep) showGuiderView();
}

void BeginnerGuider::saveCurrentStepData() {
    const Vars& state = vars();
    // The first argument is 0 while the guide runs and 1 once m_flagBeginner has been cleared.
    DataInteraction::getInstance()->setBeginerProcess(state.m_flagBeginner ? 0 : 1, state.m_currentTask,
                                                      state.m_currentStep, state.m_guideData);
}

void BeginnerGuider::removeGuiderView() {
    // With its pointer gone, nothing else would bring the holder back.
    if (Node* holder = std::exchange(m_hiddenHolder, nullptr)) holder->setVisible(true);
    if (const auto pointer = std::exchange(vars().m_guider, nullptr)) pointer->removeFromParent();
}

void BeginnerGuider::setGuiderVisible(bool visible) {
    Node* pointer = vars().m_guider;
    if (pointer && pointer->getParent()) pointer->setVisible(visible);
}

void BeginnerGuider::setGuiderViewVisible(bool visible) {
    Node* pointer = vars().m_guider;
    if (!pointer || !pointer->getParent()) return;
    pointer->setVisible(visible);
    pointer->getParent()->setVisible(visible);
    // Remembered so that removeGuiderView can show the holder again if the pointer is removed
    // while both are hidden.
    m_hiddenHolder = visible ? nullptr : pointer->getParent();
}

void BeginnerGuider::setAllMainUIVisible(bool visible) {
    MainUILayer* hud = mainScene().mainUI();
    hud->setAllMainUIVisible(visible);
    // The food and silver display stays on screen even when the rest is hidden.
    if (!visible) hud->setMainUIFoodSilverWidgetVisible(true);
}

void BeginnerGuider::showNewBuildingLayer() {
    TopLayer* top = TopLayer::get();
    switch (vars().m_currentTask) {
        case GuideTask::kRecruitHero: return top->showXiaojuSpeechLayer(GuideSpeech::kRecruit);
        case GuideTask::kBuildHeroCamp: return top->showXiaojuSpeechLayer(GuideSpeech::kHeroRecruited);
        case GuideTask::kBuildMine: return top->showNewBuildingShowLayer(Code::SilverMine);
        case GuideTask::kBuildTreasury: return top->showNewBuildingShowLayer(Code::SilverStorage);
        case GuideTask::kBuildFarm: return top->showNewBuildingShowLayer(Code::Farm);
        case GuideTask::kBuildGranary: return top->showNewBuildingShowLayer(Code::FoodStorage);
        case GuideTask::kBuildBarracks: return top->showNewBuildingShowLayer(Code::Barrack);
        case GuideTask::kSecondBattle: return top->showDongzhuoAppearLayer();
        case GuideTask::kUpgradeTownHall: return top->showNewBuildingShowLayer(Code::TownHall);
        case GuideTask::kBuildCannon:
            // The decree comes before the cannon's board for as long as the player has not set a
            // name.
            if (!playerDto().m_hasSetPlayerName) return top->showXiaojuDecreeLayer();
            return top->showNewBuildingShowLayer(Code::TigerCannon);
        default: return;
    }
}
