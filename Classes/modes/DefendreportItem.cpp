#include "modes/DefendreportItem.h"

#include "data/rules/FormulaUtil.h"
#include "data/rules/StringUtil.h"
#include "data/tables/Infos.h"
#include "modes/WarEntry.h"
#include "net/DataInteraction.h"
#include "net/Database.h"
#include "net/wire/ErrorId.h"
#include "pub/Util.h"
#include "scene/EffectLayer.h"
#include "ui/ResourceUsingForm.h"
#include "ui/Ui.h"
#include "units/AIFactory.h"
#include "units/Surroundings.h"

namespace {

constexpr float kResultX = 684;
constexpr float kButtonX = 826;
constexpr Size kButton{120, 50};

// The setting either opens replays to all or names a single player. An empty one lets nobody
// watch, even if the player's own name is empty too.
bool mayWatchReplays() {
    const std::string allowed = infos().vrlConst->getConstString("openWarReportUser");
    return allowed == "all_players_vandrel" || (!allowed.empty() && allowed == playerDto().m_playerName);
}

// A second tap restarts the pulse, so that its action runs once.
void pulse(Node* button, Callback action) {
    button->stopAllActions();
    Util::commUIEffectAction(button, std::move(action), true);
}

// Takes the name from playerDto(), where doRevenge left it. The flag and the war argument are set
// before pvp, so that they are in place when the fight begins.
void startRevenge(const FightPlayerInfo& target) {
    auto* factory = AIFactory::getInstance();
    factory->m_isRevenge = true;
    mainScene().m_effectLayerLow->removeBanforAll();
    factory->m_warArgument = playerDto().m_revengeName;
    factory->pvp(target);
}

// Runs once the price has been paid. m_revengeCooldown still holds the seconds stored by
// doRevenge, the same number that the price was worked out from.
void Gold2RevengeCallBack(const FightPlayerInfo& target) {
    DataInteraction::getInstance()->fastRevenge(playerDto().m_revengePlayerId, playerDto().m_revengeCooldown);
    startRevenge(target);
}

// The row may have scrolled out of the list by now, so all that this needs is in the pending revenge.
void searchPlayerCallBack(const FightPlayerInfo& target) {
    // A negative error means no fight. Three of the codes have a toast and others pass without
    // one, but each releases the click lock that doRevenge took.
    if (target.error < 0) {
        if (target.error == ErrorId::PlayerUnderAttack) ui::toast(tr("wareport_system.playerInAttack"));
        if (target.error == ErrorId::PlayerOnline) ui::toast(tr("wareport_system.playeronline"));
        if (target.error == ErrorId::PlayerShielded) ui::toast(tr("wareport_system.guardActivate"));
        return vars().unlockClick();
    }
    const int seconds = playerDto().m_revengeCooldown;
    if (seconds <= 0) return startRevenge(target);
    // The callback holds a copy of target, because the reference may be gone by the time the
    // player has paid.
    ResourceUsingForm::getInstance()->useResource(ResourceType::Yuanbao, FormulaUtil::time2Yuanbao(seconds),
                                                  Callback::unbound([target] { Gold2RevengeCallBack(target); }));
}

}  // namespace

std::string DefendreportItem::gloryChangeText(const _FightingRecordData& report) {
    // Nothing gained or lost has no sign.
    if (report.gloryChange == 0) return "0";
    // The sign comes from win alone, so gloryChange must be a bare amount: 12 gives +12 after a
    // win and -12 after a loss.
    return fmt::format("{}{}", report.win ? '+' : '-', report.gloryChange);
}

bool DefendreportItem::init(const _FightingRecordData& report) {
    // Stored first, since addFigures, addStars and addRevenge read m_report.
    m_report = report;
    const Rect name = addBoard(report.win != 0, report.attackerName)->boundingBox();
    m_visitIcon = place(ui::picture("visit.png"), {.at = name.centre() + Vec2(name.width / 2 + 22, 0)});
    addTroops(report.troops, Listing::Army);
    addFigures();
    addTime(report.time, {540, 26});
    addStars();
    if (mayWatchReplays()) {
        place(ui::textButton(tr("btn.check"), {this, &DefendreportItem::review},
                             {.size = kButton, .inList = true, .silent = true}),
              {.at = {kButtonX, 120}});
    }
    addRevenge();
    return true;
}

void DefendreportItem::addFigures() {
    const ui::TextStyle figure{.size = 20, .color = numberColor(), .stroke = 0};
    place(ui::amount("main_glory.png", m_report.attackerGlory, figure), {.at = {608, 130}, .anchor = Anchor::Right});
    place(ui::amount("com_silver.png", m_report.silverTaken, figure), {.at = {162, 26}, .anchor = Anchor::Left});
    place(ui::amount("com_food_small.png", m_report.foodTaken, figure), {.at = {312, 26}, .anchor = Anchor::Left});
    place(ui::row({ui::plain(gloryChangeText(m_report), 18, {186, 78, 91}), ui::fitted("main_glory.png", {26, 26})}),
          {.at = {kResultX, 76}});
}

void DefendreportItem::addStars() {
    auto* sockets = place(ui::picture("email_r2_c7.png"), {.at = {kResultX, 118}});
    // Two stars fill the left and middle sockets, at x 20 and 52; a third adds the right one at
    // 84.
    if (m_report.stars >= 1) sockets->place(ui::picture("email_r6_c11.png"), {.at = {20, 20}});
    if (m_report.stars >= 3) sockets->place(ui::picture("email_r6_c11.png"), {.at = {84, 20}});
    if (m_report.stars >= 2) sockets->place(ui::picture("email_r5_c19.png"), {.at = {52, 34}});
}

// The free form is built in each case, the paid one only while revengeSeconds() is positive. Both
// buttons call revenge; whether to charge is decided later, in searchPlayerCallBack, from the
// stored seconds. The timer starts only with the paid form, so revegeCDCallback can count on
// m_paidRevenge and m_countdown.
void DefendreportItem::addRevenge() {
    const Callback onClick(this, &DefendreportItem::revenge);
    const ui::ButtonStyle style{.size = kButton, .color = ButtonColor::Red, .inList = true, .silent = true};
    const auto hint = [this](std::string_view key) {
        return ui::label(tr(key), {.size = 17, .color = hintColor(), .stroke = 0, .maxWidth = 140});
    };
    m_freeRevenge = place(Node::create());
    m_freeRevenge->place(ui::textButton(tr("btn.revenge"), onClick, style), {.at = {kButtonX, 41}});
    m_freeRevenge->place(hint("label.beforeRevenge"), {.at = {kResultX, 46}});
    m_freeRevenge->place(hint("label.scoutFirst"), {.at = {kResultX, 25}});
    if (revengeSeconds() <= 0) return;

    m_freeRevenge->setVisible(false);
    m_paidRevenge = place(Node::create());
    m_paidRevenge->place(
        ui::priceButton(FormulaUtil::time2Yuanbao(revengeSeconds()), ResourceType::Yuanbao, onClick, style),
        {.at = {kButtonX, 39}});
    m_paidRevenge->place(ui::plain(tr("label.revengNow"), 18, {203, 84, 19}), {.at = {kButtonX, 78}});
    m_paidRevenge->place(hint("label.revengeTime"), {.at = {kResultX, 48}});
    m_countdown = m_paidRevenge->place(BitmapLabel::create("", "revengeLabel.fnt"), {.at = {kResultX, 24}});
    revegeCDCallback();
    schedule(&DefendreportItem::revegeCDCallback, 1.0f);
}

// Gives 0 without a lock on this attacker and a negative number once the lock has passed, so
// callers must test for 0 or less: a lock until 1000 gives 60 at 940 and -5 at 1005.
int DefendreportItem::revengeSeconds() const {
    const auto& locks = Database::getInstance()->revengeDatas;
    const auto lock = locks.find(m_report.attackerId);
    return lock == locks.end() ? 0 : lock->second - StringUtil::getSecondsServerCurrentTime();
}

void DefendreportItem::revegeCDCallback() {
    if (revengeSeconds() > 0) return m_countdown->setString(StringUtil::second2Clock(revengeSeconds()));
    m_paidRevenge->setVisible(false);
    m_freeRevenge->setVisible(true);
    unschedule(&DefendreportItem::revegeCDCallback);
}

void DefendreportItem::review(Node* button) {
    pulse(button, {this, &DefendreportItem::doReview});
}

void DefendreportItem::doReview() {
    Log::write("recordID-->:{}", m_report.id);
    Navigator::closeAll();
    AIFactory::getInstance()->swift2record(m_report.id);
}

void DefendreportItem::revenge(Node* button) {
    Util::setPlayerSPP();
    if (playerDto().m_physicalPower < WarEntry::raidStamina()) return Util::buyPlayerSPP();
    pulse(button, {this, &DefendreportItem::toDoRevenge});
}

// Called by the pulse that revenge starts. doRevenge is handed to giveUpShield as the step to
// follow, not called from here.
void DefendreportItem::toDoRevenge() {
    if (Navigator::hasValidateBoxing() || !WarEntry::checkTroops()) return;
    WarEntry::giveUpShield({this, &DefendreportItem::doRevenge});
}

void DefendreportItem::doRevenge() {
    if (vars().isLockClick()) return;
    vars().lockClick();
    // All three values are written before the request, because searchPlayerCallBack and what it
    // calls read them from here. A cool-down of 0 or less stands for a free revenge.
    PlayerDto& player = playerDto();
    player.m_revengeName = m_report.attackerName;
    player.m_revengePlayerId = m_report.attackerId;
    player.m_revengeCooldown = revengeSeconds();
    // Bound to AIFactory and not to this row, so that the answer does not depend on the row still
    // being there.
    DataInteraction::getInstance()->searchThatPlayerInfo(
        player.m_revengeName, Callback::taking<FightPlayerInfo>(AIFactory::getInstance(), searchPlayerCallBack));
}
