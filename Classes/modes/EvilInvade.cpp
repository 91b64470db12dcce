/*
 * Shows the invasion at the player's current stage and leads to its battle. initContent ends in
 * either a countdown with an early start for yuanbao or, when the time has come, a plain fight
 * button. Both buttons call challengeCallBack, which reads the clock again and goes straight to
 * doChallenge or by way of a dialog and a payment. Time left and price are computed afresh at each
 * use from m_evilInvadeTime and the server's clock, so neither is stored.
 */
#include "modes/EvilInvade.h"

#include "data/rules/Const.h"
#include "data/rules/FormulaUtil.h"
#include "data/rules/StringUtil.h"
#include "data/tables/Infos.h"
#include "hero/HeroUtil.h"
#include "net/DataInteraction.h"
#include "net/Database.h"
#include "pub/ResourceManager.h"
#include "ui/ResourceUsingForm.h"
#include "ui/Ui.h"
#include "ui/ValidateBox.h"
#include "units/AIFactory.h"

namespace {

constexpr Color kBrown{103, 74, 50};
constexpr Size kCard{70, 70};
constexpr Size kPortrait{60, 60};
constexpr Size kStartButton{160, 66};
constexpr float kLeft = 36;
constexpr float kStartButtonY = 48;

// Falls to zero and below once the invasion is due.
int secondsLeft() {
    return playerDto().m_evilInvadeTime - StringUtil::getSecondsServerCurrentTime();
}

// The clamp keeps an invasion that is due from passing a negative time to the formula.
int earlyPrice() {
    return FormulaUtil::time2Yuanbao(std::max(secondsLeft(), 0));
}

// Empty for a row that is neither soldiers nor a hero.
Node* invaderCard(const _EvelSoldier& wave) {
    auto* card = Node::create(kCard);
    // Stays null only on the path that returns early, so the shared code below has a badge to
    // hold: the number of soldiers, or a hero's stars.
    Node* badge = nullptr;
    if (Const::isSmallSoldier(wave.code)) {
        ui::holding(card, ui::fitted("com_button.png", kCard));
        ui::holding(card, ui::fitted(ResourceManager::getSoldierLogo(wave.code, LogoStyle::Normal), kPortrait));
        badge = ui::digits(fmt::format("x {}", wave.num), {.size = 14});
    } else if (Const::isHero(wave.code)) {
        const heroModelData hero = HeroUtil::baseRow(wave.code);
        ui::holding(card, ui::fitted(fmt::format("com_heroHead_bg{}.png", hero.quality), kCard));
        ui::holding(card, ui::fitted(fmt::format("logo-normal-{}.png", hero.imageCode), kPortrait));
        badge = ui::amount("com_star.png", wave.star, {.size = 14});
    } else {
        return card;
    }
    card->place(ui::holding(ui::picture("evil_star_bg.png"), badge), {.at = {20, 64}});
    card->place(ui::digits(fmt::format("Lv{}", wave.lv), {.size = 14, .color = ui::kGold}), {.at = {18, 12}});
    return card;
}

}  // namespace

bool EvilInvade::init() {
    if (!MenuBase::init()) return false;
    addWindow(ui::kFullWindow, tr("evilInvade.title"));
    place(ui::picture("guiderGirl_panic.png"), {.at = {170, 240}});
    initContent();
    return true;
}

void EvilInvade::initContent() {
    const auto story = invasionCry(infos().evilInfo->getEvilRewardsByStageId(playerDto().m_evilInvadeStage));
    place(ui::holding(ui::slice("evil_talk.png", {664, 130}),
                      ui::label(story, {.size = 26, .color = kBrown, .stroke = 0, .box = {600, 90}}), {0, 6}),
          {.at = {584, 474}});
    // m_box has to exist before the calls below, which place their parts in it.
    m_box = place(ui::slice("evil_contetn_bg.png", {590, 360}), {.at = {621, 220}});
    addRewards();
    addArmy();
    secondsLeft() > 0 ? addCountdown() : offerBattle();
}

// Silver and fragments appear only when above zero; glory is listed regardless.
void EvilInvade::addRewards() {
    const auto reward = infos().evilInfo->getEvilRewardsByStageId(playerDto().m_evilInvadeStage);
    const ui::TextStyle figure{.size = 22, .color = {76, 28, 1}, .stroke = 0};
    std::vector<Node*> items{ui::plain(tr("evilInvade.rewardLabel"), 22, kBrown)};
    if (reward.silver > 0) items.push_back(ui::amount("com_silver.png", reward.silver, figure));
    if (reward.frag > 0) {
        auto* soul = ui::holding(HeroUtil::getFragHeadBg(HeroUtil::baseRow(reward.frag).quality),
                                 ui::picture(fmt::format("frag_{}.png", reward.frag)));
        soul->setScale(0.36f);
        items.push_back(ui::row({soul, ui::digits(reward.fragNum, figure)}));
    }
    items.push_back(ui::amount("main_glory.png", reward.glory, figure));
    m_box->place(ui::row(items, 22), {.at = {kLeft, 322}, .anchor = Anchor::Left});
}

void EvilInvade::addArmy() {
    const int stage = playerDto().m_evilInvadeStage;
    m_box->place(ui::plain(tr("evilInvade.soldierLabel", stage), 22, kBrown),
                 {.at = {kLeft, 274}, .anchor = Anchor::Left});
    std::vector<Node*> cards;
    for (const auto& wave : infos().evilInfo->getEvilSoldiersByStageId(stage)) cards.push_back(invaderCard(wave));
    auto* list =
        m_box->place(ScrollView::create({534, 84}, ScrollView::Direction::Horizontal), {.at = {kLeft - 6, 168}});
    ui::fillList(list, cards, 6);
    // The list scrolls only if its cards are wider than the 534 it shows.
    list->setScrollEnabled(list->getContainerSize().width > list->width());
}

void EvilInvade::addCountdown() {
    // Caption, clock and button hang on one node, so removeLabel clears them in one call.
    m_countdown = m_box->place(Node::create());
    m_countdown->place(ui::plain(tr("evilInvade.timeLeft"), 22, kBrown), {.at = {kLeft, 146}, .anchor = Anchor::Left});
    m_clock = m_countdown->place(ui::plain("", 26, {128, 76, 177}), {.at = {m_box->width() / 2, 108}});
    m_earlyButton = m_countdown->place(ui::priceButton(earlyPrice(), ResourceType::Yuanbao,
                                                       {this, &EvilInvade::challengeCallBack}, {.size = kStartButton}),
                                       {.at = {m_box->width() / 2, kStartButtonY}});
    // The scheduled tick first comes a second later, so this call fills the empty clock at once.
    countDownCallBack();
    schedule(&EvilInvade::countDownCallBack, 1.0f);
}

// At zero it stops itself, so that removeLabel is queued once. For the half second until then the
// early button is still there, and a press starts the battle without payment because
// challengeCallBack checks the time itself.
void EvilInvade::countDownCallBack() {
    if (secondsLeft() <= 0) {
        unschedule(&EvilInvade::countDownCallBack);
        return scheduleOnce(&EvilInvade::removeLabel, 0.5f);
    }
    m_clock->setString(StringUtil::second2DetailClock(secondsLeft()));
    CommponentGen::alterValue4ResControlButton(m_earlyButton, earlyPrice());
}

// m_clock and m_earlyButton go with their parent and must not be used from here on; the tick that
// used them is already unscheduled.
void EvilInvade::removeLabel() {
    std::exchange(m_countdown, nullptr)->removeFromParent();
    offerBattle();
}

void EvilInvade::offerBattle() {
    m_box->place(ui::textButton(tr("evilInvade.fight"), {this, &EvilInvade::challengeCallBack}, {.size = kStartButton}),
                 {.at = {m_box->width() / 2, kStartButtonY + 36}});
}

void EvilInvade::challengeCallBack() {
    if (secondsLeft() <= 0) return doChallenge();
    Navigator::show(ValidateBox::createWithResourceValidateBox(
                        tr("evilInvade.validbox.title"), tr("evilInvade.validbox.content", earlyPrice()),
                        ResourceType::Yuanbao, earlyPrice(), {this, &EvilInvade::willDoChallenge}),
                    false);
}

// The price is taken again at the moment of payment, so it can differ from the one in the dialog
// if time passed in between.
void EvilInvade::willDoChallenge() {
    ResourceUsingForm::getInstance()->useResource(ResourceType::Yuanbao, earlyPrice(),
                                                  {this, &EvilInvade::doChallenge});
}

// A second call while the window closes is dropped, so one window starts one battle.
void EvilInvade::doChallenge() {
    if (isClosing()) return;
    close();
    DataInteraction::getInstance()->warOfEvilInvadeStart();
    AIFactory::getInstance()->swift2war(WarType::Invasion, "");
}
