/*
 * Carries out what the three buttons ask. A handler goes through its conditions and answers the
 * first that fails with a toast, a dialog or the VIP panel; where there is a price, the real work
 * runs as the callback of the payment. State comes from m_pveDtoData, the box's copy of the server
 * record, and from playerDto. A battle or a sweep closes the box, while a reset keeps it open and
 * redraws it.
 */
#include "data/Vars.h"
#include "data/rules/Campaign.h"
#include "data/tables/Infos.h"
#include "modes/DescribeBox.h"
#include "modes/GameStages.h"
#include "modes/Sweep.h"
#include "modes/WarEntry.h"
#include "net/DataInteraction.h"
#include "net/Database.h"
#include "pub/AudioUtils.h"
#include "pub/Util.h"
#include "scene/BarrackResultLayer.h"
#include "scene/MainScene.h"
#include "social/BeginnerGuider.h"
#include "ui/MainUILayer.h"
#include "ui/ResourceUsingForm.h"
#include "ui/ShowUtil.h"
#include "ui/Ui.h"
#include "ui/ValidateBox.h"
#include "units/AIFactory.h"

namespace {

constexpr float kButtonRestSeconds = 0.8f;

void inviteToVip(std::string_view reason) {
    ui::confirm(tr("com.tips.title"), tr(reason), Callback::unbound([] { ShowUtil::showVipPanel(); }));
}

}  // namespace

bool DescribeBox::isElite() const {
    return m_pveDtoData.stageType == Campaign::EliteStage;
}

bool DescribeBox::isFoughtOut() const {
    return isElite() && m_pveDtoData.challengeCount >= Campaign::kEliteFightsPerDay;
}

// With an allowance of 2, counts 0 and 1 pass and 2 is refused.
bool DescribeBox::hasResetLeft() const {
    return m_pveDtoData.resetCount < infos().vipInfo->getVipEffectValue(Util::getVIPLevel(), VipEffect::StageResets);
}

int DescribeBox::runLength() const {
    return Campaign::sweepsInRun(isElite(), m_pveDtoData.challengeCount);
}

// Keeps a second button from being pressed right after the first. The delayed action runs on the
// button it wakes, so a button removed by initButton takes its action with it.
void DescribeBox::restButtonsBut(const Button* pressed) {
    for (auto* button : {m_challengeButton, m_sweepButton, m_tenSweepButton}) {
        if (button == pressed) continue;
        button->setEnabled(false);
        button->runAction(
            act::sequence(act::delay(kButtonRestSeconds), act::call([button] { button->setEnabled(true); })));
    }
}

void DescribeBox::pveCallback() {
    if (isClosing()) return;
    restButtonsBut(m_challengeButton);
    if (!isFoughtOut()) return doPVE();
    if (Util::getVIPLevel() < Campaign::kVipForRunsAndResets) return ShowUtil::showVipPanel();
    if (!hasResetLeft()) return ui::toast(tr("describeBox.noResetCount"));
    const int price = Campaign::resetPrice(m_pveDtoData.resetCount);
    Navigator::show(ValidateBox::createWithResourceValidateBox(
                        tr("describeBox.noChallenge"), tr("describeBox.resetChallenge", price, m_pveDtoData.resetCount),
                        ResourceType::Yuanbao, price, {this, &DescribeBox::resetStageCount}),
                    false);
}

// The checks come before close(), so a player short of stamina or troops keeps the box open.
void DescribeBox::doPVE() {
    if (playerDto().m_physicalPower < m_stage.strength) return Util::buyPlayerSPP();
    if (Vars::getInstance()->m_flagBeginner) BeginnerGuider::getInstance()->removeGuiderView();
    if (!WarEntry::checkTroops()) return;
    close();
    Database::getInstance()->newTombstones.clear();
    WarEntry::flushTraining();
    AIFactory::getInstance()->swift2war(WarType::Campaign, std::to_string(m_stage.ID));
}

void DescribeBox::resetStageCount() {
    ResourceUsingForm::getInstance()->useResource(ResourceType::Yuanbao, Campaign::resetPrice(m_pveDtoData.resetCount),
                                                  {this, &DescribeBox::doResetPVE});
}

// Runs once the reset is paid. The price depends on resetCount, so the count rises only after the
// payment. The copy goes back to Database because init reads from there, and initButton follows
// the changes so that the new faces show them.
void DescribeBox::doResetPVE() {
    m_pveDtoData.challengeCount = 0;
    m_pveDtoData.dailyCount = 0;
    ++m_pveDtoData.resetCount;
    Database::getInstance()->pveServerDatas[m_stage.ID] = m_pveDtoData;
    DataInteraction::getInstance()->resetChallengeCount(m_stage.ID);
    initButton();
    m_fightsLabel->setString(fmt::format("{0}/{0}", Campaign::kEliteFightsPerDay));
}

// A grey button lands here too, and the order of the tests decides which reason the player hears
// first: stars, then the VIP limit, stamina and the day's fights.
void DescribeBox::sweepCallback() {
    if (isClosing()) return;
    restButtonsBut(m_sweepButton);
    if (m_pveDtoData.stars < Campaign::kAllStars) return ui::toast(tr("describeBox.sweepDescribe"));
    if (!Campaign::maySweepOnce(Util::getVIPLevel(), playerDto().m_sweepCount))
        return inviteToVip("describeBox.oneGold");
    if (playerDto().m_physicalPower < m_stage.strength) return WarEntry::offerStamina();
    if (isFoughtOut()) return ui::toast(tr("describeBox.noChallengeTimes"));
    paySweeps(1, {this, &DescribeBox::doSweep});
}

void DescribeBox::tenSweepCallBack() {
    if (isClosing()) return;
    restButtonsBut(m_tenSweepButton);
    if (m_pveDtoData.stars < Campaign::kAllStars) return ui::toast(tr("describeBox.sweepDescribe"));
    if (!Campaign::maySweepRun(Util::getVIPLevel())) {
        return inviteToVip(isElite() ? "describeBox.tenSweepNeed.2" : "describeBox.tenSweepNeed.1");
    }
    // Stamina must cover the whole run: 5 sweeps at 6 stamina need 30. The button is visible only
    // while runLength is above 1.
    if (playerDto().m_physicalPower < runLength() * m_stage.strength) return WarEntry::offerStamina();
    paySweeps(runLength(), {this, &DescribeBox::doTenSweep});
}

// All tickets or all yuanbao: 4 tickets against a run of 10 cost 10 yuanbao, and the 4 tickets
// remain. The ticket branch writes straight into the player's record through the reference, then
// sweeps at once.
void DescribeBox::paySweeps(int sweeps, Callback sweep) {
    int& tickets = playerDto().m_sweepCount;
    if (tickets < sweeps) {
        ResourceUsingForm::getInstance()->useResource(ResourceType::Yuanbao, sweeps, std::move(sweep));
        return;
    }
    tickets -= sweeps;
    sweep();
}

void DescribeBox::doSweep() {
    const auto spoils = Sweep::resolve(m_stage, m_pveDtoData, Sweep::Single);
    auto* result = BarrackResultLayer::create();
    result->initWithWipeParrams(spoils.silverAndFood.front(), spoils.heroes, spoils.drops);
    result->show();
    AudioUtils::playSound(Sound::kReward);
    close();
}

// The tag is what GameStages::isSweepResultUp looks for. The screen's buttons and the main
// interface stay off under the result until refreshSweepCount turns them on again.
void DescribeBox::doTenSweep() {
    const auto spoils = Sweep::resolve(m_stage, m_pveDtoData, Sweep::Run);
    auto* result = BarrackResultLayer::create();
    result->initWithTenSweep(spoils.silverAndFood, spoils.heroes, spoils.drops);
    result->show(TopTag::kSweepResult);
    AudioUtils::playSound(Sound::kReward);
    if (auto* screen = Navigator::find<GameStages>()) screen->setButtonTouch(false);
    MainScene::Instance()->mainUI()->setAllMainUIVisible(false);
    close();
}
