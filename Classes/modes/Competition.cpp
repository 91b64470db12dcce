/*
 * Runs the arena screen: the challenge column and the opponent cards on the upper board; rank,
 * links and line-up on the lower. Rank, counts and cool-downs are read from playerDto(), so code
 * here changes them first and then rebuilds or rewrites what shows them. initChallengeInfom alone
 * picks what the challenge column offers and must follow each change of the count or the
 * cool-down. A challenge goes from a card through challengeCallBack, perhaps a confirmation, and
 * request2Challenge to doChallenge, which starts the war and closes the windows.
 */
#include "modes/Competition.h"

#include "data/rules/Arena.h"
#include "data/rules/FormulaUtil.h"
#include "data/rules/StringUtil.h"
#include "hero/HeroUtil.h"
#include "modes/ArenaWidgets.h"
#include "modes/CPTIntroductions.h"
#include "modes/DetailPanel.h"
#include "modes/RankUtil.h"
#include "modes/SetHeroPanel.h"
#include "net/DataInteraction.h"
#include "net/Database.h"
#include "scene/MainScene.h"
#include "ui/MainUILayer.h"
#include "ui/ResourceUsingForm.h"
#include "ui/ShowUtil.h"
#include "units/AIFactory.h"

namespace {

// Opponent cards on the upper board; counted from kFirstCardTag they take the tags 1000 to 1002.
constexpr int kCards = 3;
constexpr int kArenaReportsTab = 2;
constexpr const char* kClockFont = "competition.fnt";
constexpr Size kButtonSize{140, 60};
constexpr float kColumnX = 120;
constexpr float kColumnWidth = 216;
constexpr Vec2 kColumnButton{kColumnX, 42};

// One button of the lower board. open is a plain function pointer, so its lambda can capture
// nothing, and the caption is kept as a key to be translated when the button is made.
struct Link {
    const char* icon;
    const char* captionKey;
    void (*open)();
};

constexpr Link kLinks[] = {
    {"competition_ranking.png", "competition.rankings", [] { ShowUtil::showRankPanel(RankTab::Arena); }},
    {"competition_rules.png", "competition.rules", [] { Navigator::show(CPTIntroductions::create()); }},
    {"competition_reports.png", "pk.record", [] { ShowUtil::showWarReportSystem(kArenaReportsTab); }},
    {"competition_shop.png", "pk.shop", [] { ShowUtil::showShopHeroPanel(); }},
};

// Negative when no cool-down runs.
int coolDownLeft() {
    // A stored 0 means that no cool-down is set, and -1 keeps that apart from one that ends this
    // very second, which gives 0. With an end of 1000, server time 940 gives 60 and 1005 gives -5.
    const int end = playerDto().m_competitionCD;
    return end == 0 ? -1 : end - StringUtil::getSecondsServerCurrentTime();
}

bool isOutOfChallenges() {
    return Arena::isOutOfChallenges(playerDto().m_competitionCount);
}

StrokeLabel* columnCaption(const char* key, float size) {
    return ui::label(tr(key), {.size = size, .maxWidth = kColumnWidth});
}

}  // namespace

bool Competition::init() {
    if (!MenuBase::init()) return false;
    // The answer runs refreshPlayersHero, which writes to m_rankLabel and m_upperBoard, so it must
    // not be delivered before the rest of init has made them.
    requestOpponents(false);
    addWindow(ui::kFullWindow, tr("competition.title"));
    m_upperBoard = place(ui::picture("competition_bg1.png"), {.at = {480, 416}});
    m_lowerBoard = place(ui::picture("competition_bg.png"), {.at = {480, 152}});
    m_challengeColumn = m_upperBoard->place(Node::create());
    initChallengeInfom();
    initRankAndLinks();
    initHero();
    return true;
}

void Competition::initRankAndLinks() {
    m_lowerBoard->place(ui::picture("competition_myRank.png"), {.at = {52, 210}});
    auto* caption = m_lowerBoard->place(ui::label(tr("competition.myRank")), {.at = {90, 212}, .anchor = Anchor::Left});
    m_rankLabel = m_lowerBoard->place(ui::digits(playerDto().m_competitionRank, {.size = 30, .color = ui::kGold}),
                                      {.at = {96 + caption->width(), 212}, .anchor = Anchor::Left});
    caption = m_lowerBoard->place(ui::label(tr("competition.settlesIn"), {.size = 18, .color = {243, 242, 140}}),
                                  {.at = {24, 160}, .anchor = Anchor::Left});
    m_rewardCountdown = m_lowerBoard->place(BitmapLabel::create("", kClockFont),
                                            {.at = {28 + caption->width(), 160}, .anchor = Anchor::Left});
    jjcRewardCDCallBack();
    schedule(&Competition::jjcRewardCDCallBack, 1.f);

    for (float x = 440; const Link& link : kLinks) {
        Sprite* look = ui::holding(ui::picture("competition_button_bg.png"), ui::picture(link.icon), {0, 12});
        ui::holding(look, ui::label(tr(link.captionKey), {.size = 22, .maxWidth = 104}), {0, -24});
        m_lowerBoard->place(ui::button(look, Callback::unbound(link.open), {.mutex = this}), {.at = {x, 194}});
        x += 131;
    }
}

// Rebuilds the whole column from the player's count and cool-down, so it can be called again after
// a change of either. The timer is stopped along with the old children, because the label and
// button it updates are among them; addCoolDown starts it anew if a cool-down still runs.
void Competition::initChallengeInfom() {
    Node* column = m_challengeColumn;
    column->removeAllChildren();
    unschedule(&Competition::jjcPVPCDCallBack);
    const int left = std::max(0, Arena::kDailyChallenges - playerDto().m_competitionCount);
    column->place(columnCaption("competition.challengesLeft", 20), {.at = {kColumnX, 230}});
    column->place(ui::digits(fmt::format("{}/{}", left, Arena::kDailyChallenges)), {.at = {kColumnX, 196}});
    column->place(ui::picture("competition_line.png"), {.at = {kColumnX, 170}});

    // The order of the tests matters: a player without challenges is offered the reset even while
    // a cool-down runs, since doResetChallengeCount clears both.
    if (isOutOfChallenges()) {
        column->place(columnCaption("competition.buyChallenges", 22), {.at = {kColumnX, 90}});
        column->place(ui::priceButton(Arena::resetPrice(playerDto().m_competitionResetCount), ResourceType::Yuanbao,
                                      {this, &Competition::resetChallengeCount}, {.size = kButtonSize, .mutex = this}),
                      {.at = kColumnButton});
    } else if (coolDownLeft() >= 0) {
        addCoolDown(coolDownLeft());
    } else {
        column->place(ui::textButton(tr("competition.nextBatch"), {this, &Competition::nextPlayerCallBack},
                                     {.size = kButtonSize, .mutex = this}),
                      {.at = kColumnButton});
    }
}

void Competition::addCoolDown(int seconds) {
    Node* column = m_challengeColumn;
    m_coolDownLabel = column->place(BitmapLabel::create(StringUtil::second2Clock(seconds), kClockFont),
                                    {.at = {kColumnX, 146}, .anchor = Anchor::Centre});
    column->place(columnCaption("competition.untilChallenge", 18), {.at = {kColumnX, 119}});
    column->place(columnCaption("competition.resetNow", 22), {.at = {kColumnX, 88}});
    m_skipButton =
        column->place(ui::priceButton(FormulaUtil::time2Yuanbao(seconds), ResourceType::Yuanbao,
                                      {this, &Competition::nextPlayerCallBack}, {.size = kButtonSize, .mutex = this}),
                      {.at = kColumnButton});
    schedule(&Competition::jjcPVPCDCallBack, 1.f);
}

void Competition::initPlayerInfom() {
    const auto& opponents = Database::getInstance()->competitionPlayers;
    for (int i = 0; i < kCards; ++i) {
        // The old card goes before the size check, so that a shorter list empties the places it no
        // longer fills: with two opponents, the card tagged 1002 is removed and none is put back.
        m_upperBoard->removeChildByTag(kFirstCardTag + i);
        if (i >= std::ssize(opponents)) continue;
        m_upperBoard->place(createOpponentCard(opponents[i], i),
                            {.at = {790 - 220 * i, m_upperBoard->height() / 2}, .tag = kFirstCardTag + i});
    }
}

Node* Competition::createOpponentCard(const _CompetitionPlayersData& opponent, int index) {
    const Callback showPlayerDetail(this, [index] { Navigator::show(DetailPanel::create(index), false); });
    auto* card = ui::button("competition_head_bg.png", showPlayerDetail, {.mutex = this});
    card->setZoomOnTouchDown(false);
    const float middle = card->width() / 2;
    auto* name = ui::label(opponent.name, {.size = 22, .color = arenaUi::kName, .maxWidth = 156});
    card->place(ui::holding(ui::picture("competition_name_bg.png"), name), {.at = {middle, 200}});
    card->place(arenaUi::standing(opponent, 18, 1), {.at = {middle, 128}});
    // The lambda holds its own copy of the opponent, because the reference points into the
    // Database list, which a later request may replace while the card is still on show.
    card->place(ui::textButton(tr("competition.challenge"), {this, [this, opponent] { challengeCallBack(opponent); }},
                               {.size = kButtonSize, .color = ButtonColor::Yellow, .mutex = this, .once = true}),
                {.at = {middle, 44}});
    return card;
}

void Competition::initHero() {
    constexpr float kRowY = 67;
    m_lowerBoard->place(ui::picture("competition_arrow.png"), {.at = {412, kRowY}});
    // The caption stands two Chinese characters wide; a word that is wider takes the room up to the last slot.
    constexpr Size kCaptionBox{68, 90};
    constexpr float kCaptionRoom = 86;
    auto* caption = ui::label(tr("competition.lineUp"), {.size = 28, .color = {222, 241, 251}, .box = kCaptionBox});
    if (caption->fitScale() < 1) caption->setBox({kCaptionRoom, kCaptionBox.height});
    m_lowerBoard->place(caption, {.at = {46, kRowY}});
    HeroUtil::setCompetitionHeroData();
    const HeroRecords& team = Database::getInstance()->competitionHeros;
    int power = 0;
    // Slots run from right to left at x 660, 530 and so on, and each is drawn even without a hero.
    // Only the heroes that get a slot add to the power.
    for (int i = 0; i < Arena::kTeamSize; ++i) {
        const Vec2 at(660 - 130 * i, kRowY);
        m_lowerBoard->place(arenaUi::slot("competition_hero_bg1.png", i, 20, {71, 72, 101}), {.at = at});
        if (i >= std::ssize(team)) continue;
        m_lowerBoard->place(arenaUi::heroHead(team[i]), {.at = at, .scale = 0.92f});
        power += HeroUtil::getPowerValue(team[i]);
    }
    m_lowerBoard->place(ui::row({ui::picture("competition_challenge.png"),
                                 ui::label(tr("competition.power"), {.size = 18}), ui::digits(power, {.size = 20})},
                                0),
                        {.at = {824, 106}});
    m_lowerBoard->place(
        ui::textButton(tr("competition.adjust"), {this, &Competition::setHero}, {.size = {110, 60}, .mutex = this}),
        {.at = {842, 50}});
}

// skippedCoolDown is true only when the player has just paid a cool-down away, in
// refreshMyChallgeInfom. Both kinds of request end in refreshPlayersHero.
void Competition::requestOpponents(bool skippedCoolDown) {
    DataInteraction::getInstance()->requestCompetitionPlayers(skippedCoolDown,
                                                              {this, &Competition::refreshPlayersHero});
}

void Competition::refreshPlayersHero() {
    m_rankLabel->setNumber(playerDto().m_competitionRank);
    initPlayerInfom();
}

void Competition::nextPlayerCallBack() {
    // Serves both the free button and the skip button. A cool-down that has run out, or was never
    // set, costs nothing; otherwise the price is worked out anew from the time left at the tap.
    if (coolDownLeft() <= 0) return requestOpponents(false);
    ResourceUsingForm::getInstance()->useResource(ResourceType::Yuanbao, FormulaUtil::time2Yuanbao(coolDownLeft()),
                                                  {this, &Competition::refreshMyChallgeInfom});
}

void Competition::refreshMyChallgeInfom() {
    // Reached once the resource has been used. Zeroing the cool-down before the rebuild makes
    // coolDownLeft() give -1, so that the column leaves its cool-down form.
    playerDto().m_competitionCD = 0;
    initChallengeInfom();
    requestOpponents(true);
}

void Competition::resetChallengeCount() {
    ResourceUsingForm::getInstance()->useResource(ResourceType::Yuanbao,
                                                  Arena::resetPrice(playerDto().m_competitionResetCount),
                                                  {this, &Competition::doResetChallengeCount});
}

void Competition::doResetChallengeCount() {
    PlayerDto& player = playerDto();
    // The raised count feeds Arena::resetPrice the next time the reset is offered. These values
    // are set here without waiting for an answer, as the request takes no callback, and the column
    // is then rebuilt from them.
    ++player.m_competitionResetCount;
    player.m_competitionCD = player.m_competitionCount = 0;
    DataInteraction::getInstance()->requestResetCompetitionChallenge();
    initChallengeInfom();
}

void Competition::setHero() {
    Navigator::show(SetHeroPanel::create());
}

// Refuses in turn an empty line-up, spent challenges and a running cool-down. The opponent is
// stored before the team size is looked at, because request2Challenge reads the members and may
// run only after the confirmation.
void Competition::challengeCallBack(const _CompetitionPlayersData& opponent) {
    const HeroRecords& team = Database::getInstance()->competitionHeros;
    if (team.empty()) return ui::toast(tr("competition.noHeros"));
    if (isOutOfChallenges()) return ui::toast(tr("competition.noChallengeCount"));
    if (coolDownLeft() > 0) return ui::toast(tr("competition.pvpHasCD"));
    m_opponentId = opponent.playerId;
    m_opponentName = opponent.name;
    if (arenaUi::isFullTeam(team.size())) return request2Challenge();
    // A short team may still fight: the dialog is given both the challenge and the line-up editor
    // to go on with.
    ui::confirm(tr("setHero.lessHeroTitle"), tr("setHero.lessHeroContent"), {this, &Competition::request2Challenge},
                {this, &Competition::setHero});
}

void Competition::request2Challenge() {
    DataInteraction::getInstance()->requestCompetitionFightingStart(m_opponentId, m_opponentName,
                                                                    {this, &Competition::doChallenge});
}

void Competition::doChallenge() {
    // The outcome is read from playerDto(), not from an argument. A status other than Accepted
    // becomes part of a text key, so 3 looks up competitionErrorStatus.3, and a new status needs a
    // text of its own.
    const int status = playerDto().m_competitionStatus;
    Log::write("arena challenge of player {}: status {}", m_opponentId, status);
    if (status != ChallengeStatus::Accepted) return ui::toast(tr(fmt::format("competitionErrorStatus.{}", status)));
    AIFactory::getInstance()->swift2war(WarType::Arena, std::to_string(m_opponentId));
    Navigator::closeAll();
}

void Competition::jjcRewardCDCallBack() {
    playerDto().m_competitionRewardCD = MainScene::Instance()->mainUI()->getRewardCDTime();
    m_rewardCountdown->setString(StringUtil::second2Clock(playerDto().m_competitionRewardCD));
}

void Competition::jjcPVPCDCallBack() {
    const int left = coolDownLeft();
    // Zeroing the cool-down is what ends the cycle. With an end of 1000 at server time 1000, left
    // is 0, which initChallengeInfom would still treat as a cool-down; after the reset
    // coolDownLeft() gives -1 and the column moves on to the button for new opponents.
    if (left < 1) {
        playerDto().m_competitionCD = 0;
        return initChallengeInfom();
    }
    m_coolDownLabel->setString(StringUtil::second2Clock(left));
    // Keeps the price on the button in step with what nextPlayerCallBack would charge at this
    // moment.
    CommponentGen::alterValue4ResControlButton(m_skipButton, FormulaUtil::time2Yuanbao(left));
}
