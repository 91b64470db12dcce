/*
 * Shows a reached achievement in a popup and pays out its reward. init keeps the record and the
 * server day; the button runs getReward, which asks first if the stores would overflow and ends in
 * claim or decline. m_rewardPending marks a reward not yet settled: it keeps claim and decline
 * from acting twice and, through holdsBack, keeps other panels waiting. A second after a claim the
 * popup closes and the player is led on.
 */
#include "social/AchievementsReached.h"

#include "data/Vars.h"
#include "data/rules/Activities.h"
#include "data/rules/Const.h"
#include "data/rules/StringUtil.h"
#include "data/rules/Tasks.h"
#include "hero/HeroUtil.h"
#include "net/Database.h"
#include "platform/sdk/Analytics.h"
#include "pub/Ledger.h"
#include "pub/ResourceCollect.h"
#include "pub/Util.h"
#include "scene/TopLayer.h"
#include "social/tasks/AchieveUtil.h"
#include "ui/DialogBox.h"
#include "ui/HudAlerts.h"
#include "ui/MainUILayer.h"
#include "ui/ResourceUsingForm.h"
#include "ui/ShowUtil.h"
#include "ui/Ui.h"
#include "ui/commands/MenuSet.h"
#include "units/Surroundings.h"
#include "units/buildings/Juyitang.h"

namespace {

constexpr int kFirstSkillTask = 30503;
// Nothing opens after these: the player is in the middle of something.
constexpr int kQuietTasks[] = {30500, 30504, 30750, 30800};
constexpr int kTownHallOfTheSelfReliant = 6;
constexpr float kTextLeft = 420;

// Adds the reward to the player's data held by the game; claim reports it through AchieveUtil
// first. Amounts of 0 are skipped so that neither the analytics nor the ledger gets empty entries.
void credit(const AchieveInfo& row) {
    ResourceUsingForm* purse = ResourceUsingForm::getInstance();
    if (row.expReward != 0) purse->addResource(ResourceType::Exp, row.expReward);
    if (row.goldReward != 0) {
        purse->addResource(ResourceType::Yuanbao, row.goldReward);
        AnalyticsCurrency::onReward(row.goldReward, tr("yuanbao.achivementTaskSystem"));
    }
    for (const auto& [type, amount] :
         {std::pair{ResourceType::Silver, row.silverReward}, {ResourceType::Food, row.foodReward}}) {
        if (amount == 0) continue;
        purse->addResource(type, amount);
        Ledger::earned(type, amount, "foodSilver.achivementTaskSystem");
    }
    playerDto().m_glory += row.honorReward;
    purse->refreshMainUI();
    AchieveUtil::addSweepTickets(row.cleanNum);

    Database* database = Database::getInstance();
    if (row.materialNum != 0) database->addItem(row.materialID, row.materialNum);
    if (row.danNum != 0) database->addItem(row.danID, row.danNum);
    // Leaves early unless the reward is hero souls, so a new kind of reward has to be credited
    // above this line.
    if (row.heroNum == 0 || row.heroType != Tasks::kSoulReward) return;
    database->addItem(row.heroID, row.heroNum);
    if (Juyitang* hall = HeroUtil::getJuyitang()) hall->updateStarUpStatus();
}

void leadToSkills() {
    constexpr float kSpeechSeconds = 8;
    MenuSet::getInstance()->m_shownMs = Util::millisecondNow();
    Navigator::closeAll();
    ShowUtil::unitSelectedGuide(Code::Juyitang, GuideKind::Command);
    TopLayer::get()->showXiaojuSpeechLayer(tr("firstSkillStrengthen.xiaoju"), kSpeechSeconds);
}

}  // namespace

bool AchievementsReached::isGettingReward() {
    const AchievementsReached* popup = Navigator::find<AchievementsReached>();
    return popup && popup->m_rewardPending;
}

// Silver and food are checked separately, and one that overflows is enough for false.
bool AchievementsReached::fitsInStores(const _Achivement& record) {
    const AchieveInfo& row = AchieveUtil::rowOf(record);
    const ResourceUsingForm* purse = ResourceUsingForm::getInstance();
    return purse->overflowOf(ResourceType::Silver, row.silverReward) == 0 &&
           purse->overflowOf(ResourceType::Food, row.foodReward) == 0;
}

// True while a reward is unsettled. The exception is a dialog box opened while m_asking is set,
// which is the overflow question itself; held back, it could never be answered.
bool AchievementsReached::holdsBack(const MenuBase& panel) {
    const AchievementsReached* popup = Navigator::find<AchievementsReached>();
    return popup && popup->m_rewardPending && !(popup->m_asking && dynamic_cast<const DialogBox*>(&panel));
}

bool AchievementsReached::init(const _Achivement& record) {
    m_record = record;
    // Remembered so that dayHasTurned can tell whether a daily task still belongs to the day on
    // which the popup opened.
    m_day = Activities::dayStart(StringUtil::getSecondsServerCurrentTime());
    const AchieveInfo& row = AchieveUtil::rowOf(record);
    setContentSize({960, 308});
    place(ui::slice("get-reward-bg.png", {700, 260}), {.at = {590, 140}});
    place(Sprite::create("guiderGirl.png"), {.at = {140, 0}, .anchor = Anchor::Bottom});
    place(row.type == TaskType::Achievement ? AchieveUtil::starBadge(row.level) : AchieveUtil::questIcon(row, 100),
          {.at = {340, 140}});
    addWords(row);
    addProgress(row);
    m_button = place(ui::textButton(tr("btn.getReward"), {this, &AchievementsReached::getReward},
                                    {.priority = TouchPriority::kPanelButton}),
                     {.at = {825, 72}});
    playFanfare();
    return true;
}

void AchievementsReached::addWords(const AchieveInfo& row) {
    Node* praise = ui::row({ui::plain(tr("achievement.getreward.text1"), 26, kWhite),
                            ui::plain(AchieveUtil::nameOf(row), 26, {186, 232, 126}),
                            ui::plain(tr("achievement.getreward.text2"), 26, kWhite)},
                           0);
    // Long names shrink the line to 490 wide: a width of 700 gives a scale of 0.7, while 400 stays
    // at 1.
    place(praise, {.at = {kTextLeft, 215}, .anchor = Anchor::Left, .scale = std::min(1.0f, 490 / praise->width())});
    place(ui::row({ui::plain(tr("achievement.getreward.JL"), 20, kWhite),
                   AchieveUtil::getAchieveRewardSprite(row, {247, 226, 108})}),
          {.at = {kTextLeft, 148}, .anchor = Anchor::Left});
}

void AchievementsReached::addProgress(const AchieveInfo& row) {
    // At least 1, because the bar divides by it. Progress 3 of 4 fills the bar to 75 percent.
    const int target = std::max(AchieveUtil::targetOf(row), 1);
    Node* track =
        place(Sprite::create("achievement_progress-bar_bg.png"), {.at = {kTextLeft, 72}, .anchor = Anchor::Left});
    track->place(ProgressTimer::create("achievement_progress-bar.png"), {.at = track->centre()})
        ->runAction(act::progressTo(1, 100.0f * static_cast<float>(m_record.progress) / static_cast<float>(target)));
    ui::holding(track,
                ui::label(fmt::format("{}/{}", m_record.progress, target), {.size = 22, .outline = {78, 24, 0}}));
}

void AchievementsReached::playFanfare() {
    const Vec2 above{590, 380};
    // The word grows past its size, settles, waits and removes itself after 1.2 seconds in all, so
    // nothing has to clean it up.
    const Action wordGrows =
        act::sequence(act::scaleTo(0.5f, 1.2f), act::scaleTo(0.2f, 1), act::delay(0.5f), act::removeSelf());
    place(Sprite::create("achievement_reach_1.png"), {.at = above, .scale = 2})
        ->runAction(act::sequence(ui::flipbook("achievement_reach_{}.png", 12, 0.1f, 1), act::removeSelf()));
    place(Sprite::create("achievement_reach_word.png"), {.at = above, .scale = 0.5f})->runAction(wordGrows);
}

// Silver or food that the storages cannot hold is claimed only once the player agrees to lose the rest.
void AchievementsReached::getReward() {
    if (Navigator::hasValidateBoxing() || dayHasTurned()) return;
    const AchieveInfo& row = AchieveUtil::rowOf(m_record);
    const ResourceUsingForm* purse = ResourceUsingForm::getInstance();
    const Callback claimAnyway{this, &AchievementsReached::claim};
    const Callback keepStores{this, &AchievementsReached::decline};
    const auto ask = [&](int type, int amount) {
        return purse->warnIfOverflowing(type, amount, claimAnyway, ResourceUsingForm::Receiving::Claim, keepStores);
    };
    // Set only around the questions, so that holdsBack lets their dialog through and no later one.
    m_asking = true;
    // The second question is not asked if the first one was, so at most one dialog opens. Agreeing
    // to it runs claim, which credits silver and food together.
    const bool asked = ask(ResourceType::Silver, row.silverReward) || ask(ResourceType::Food, row.foodReward);
    m_asking = false;
    if (!asked) claim();
}

// Guards daily tasks against a change of day while the popup is open. The record must still await
// its claim and the day must be the one noted in init; a popup opened just before the change and
// pressed just after it closes without crediting anything. Other task types are never stopped
// here.
bool AchievementsReached::dayHasTurned() {
    if (AchieveUtil::rowOf(m_record).type != TaskType::Daily) return false;
    const bool waits = std::ranges::any_of(Database::getInstance()->achivements, [this](const _Achivement& record) {
        return record.code == m_record.code && record.level == m_record.level && HudAlerts::awaitsClaim(record);
    });
    if (waits && m_day == Activities::dayStart(StringUtil::getSecondsServerCurrentTime())) return false;
    // Cleared before closing, so holdsBack no longer stops what the main interface shows next.
    m_rewardPending = false;
    close();
    // What the server renewed has come, or is on its way.
    mainScene().mainUI()->pushAchievementNotification();
    return true;
}

void AchievementsReached::claim() {
    // Checked again because claim may come from the overflow dialog, which can stay open past the
    // change of day.
    if (!m_rewardPending || dayHasTurned()) return;
    const AchieveInfo& row = AchieveUtil::rowOf(m_record);
    AchieveUtil::claim(row.code, row.level);
    credit(row);
    showRewards(row);
    m_rewardPending = false;
    CommponentGen::changeGray(m_button);
    // The popup stays for another second, during which the button must not start a second claim.
    m_button->setEnabled(false);
    scheduleOnce(&AchievementsReached::afterAchievementRewardFinished, 1);
}

// Credits nothing and hands the record to the main interface. Clearing the flag first makes a late
// claim from the same dialog do nothing.
void AchievementsReached::decline() {
    if (!m_rewardPending) return;
    m_rewardPending = false;
    mainScene().mainUI()->declineReward(m_record);
    close();
}

void AchievementsReached::showRewards(const AchieveInfo& row) {
    const std::pair<int, int> flying[] = {{ResourceType::Yuanbao, row.goldReward},
                                          {ResourceType::Food, row.foodReward},
                                          {ResourceType::Silver, row.silverReward},
                                          {CollectKind::Sweep, row.cleanNum},
                                          {CollectKind::Material, row.materialNum}};
    for (const auto& [kind, amount] : flying) {
        if (amount != 0) AchieveUtil::showCollected(this, centre(), kind);
    }
    // Pills have no flying picture in the list above, so a line of text announces them.
    if (row.danNum != 0) ui::toast(tr("achievement.getreward.pills"), kWhite);
}

void AchievementsReached::afterAchievementRewardFinished() {
    // Holds a reference because close may release the popup, while m_record is still read below.
    const Ref<Node> alive = this;
    MainUILayer* hud = mainScene().mainUI();
    hud->achivementExistTest();
    close();
    // The order decides what follows: the first skill task leads to the skills, the quiet tasks
    // end here, and the others go on to the next reward.
    if (m_record.code == kFirstSkillTask) return leadToSkills();
    if (std::ranges::count(kQuietTasks, m_record.code) > 0) return;
    // Below town hall level 6, the achievement window opens by itself when no other reward is on
    // offer.
    if (!hud->offersAnyReward() && vars().m_townHallLevel < kTownHallOfTheSelfReliant) hud->achievementMenuCallback();
    // Runs on the main interface and not on this popup, which is already closed when the second is
    // over.
    hud->runAction(act::sequence(act::delay(1), act::call(Callback(hud, &MainUILayer::rewardUpdater))));
}
