/*
 * Lays out one report of an attack on a town and lets the player claim its stamina once. init
 * copies the report and draws from it, with the amounts gained and lost left out after a win. A
 * claim changes the button, the stored reports, the unread count and the player's stamina on the
 * spot, then relies on the request to tell the server.
 */
#include "modes/CityDefendItem.h"

#include "data/rules/Const.h"
#include "data/tables/Infos.h"
#include "modes/WarEntry.h"
#include "net/DataInteraction.h"
#include "net/Database.h"
#include "pub/Util.h"
#include "scene/MainScene.h"
#include "ui/MainUILayer.h"
#include "ui/Ui.h"
#include "units/EffectUtil.h"

namespace {

constexpr int kStaminaSparkles = 22;

// Types without a picture of their own case are named by number, so type 7 would give "exp_7.png".
std::string iconOf(int resourceType) {
    switch (resourceType) {
        case ResourceType::Silver: return "com_silver.png";
        case ResourceType::Food: return "com_food_small.png";
        case ResourceType::Yuanbao: return "com_gold_small.png";
        default: return fmt::format("exp_{}.png", resourceType);
    }
}

std::string townLine(const _CityDefendData& report) {
    const _Territory* town = infos().vrlRobcity->getTerritory(report.cityCode);
    // A town that is missing from the table or has level 0 is described by its resource type
    // instead.
    if (town && town->level != 0) return tr("cityDefend.rob", territoryName(*town));
    return tr(fmt::format("cityDefend.rob.{}", report.resourceType));
}

}  // namespace

bool CityDefendItem::init(const _CityDefendData& report) {
    // Stored first because addAmount takes the resource type from m_report, not from the argument.
    m_report = report;
    addBoard(report.win != 0, report.attackerName);
    addTroops(report.troops, Listing::Army);
    auto* socket = place(ui::picture("Interface_war_subjugate001.png"), {.at = {684, 110}, .scale = 0.8f});
    if (report.win) {
        socket->place(ui::picture("email_r5_c19.png"), {.at = socket->centre(), .scale = 1.3f});
    } else {
        addAmount(162, "cityDefend.gained", report.amountGained);
        addAmount(360, "cityDefend.lost", report.amountLost);
    }
    place(ui::label(townLine(report), {.size = 18, .color = hintColor(), .stroke = 0, .box = {136, 56}}),
          {.at = {684, 46}});
    addTime(report.time, {820, 126});
    // Without a reward, or once it is claimed, no button is made and m_claimButton stays null.
    // Only the button's own callback uses it.
    if (report.staminaReward != 0 && report.claimed == 0) {
        place(ui::amount("com_physical.png", report.staminaReward, {.size = 20, .color = {41, 90, 21}, .stroke = 0}),
              {.at = {822, 86}});
        m_claimButton = place(ui::textButton(tr("cityDefend.claim"), {this, &CityDefendItem::clickButtonCallBack},
                                             {.size = {120, 50}, .inList = true}),
                              {.at = {824, 39}});
    }
    return true;
}

void CityDefendItem::addAmount(float x, std::string_view captionKey, int amount) {
    place(
        ui::row({ui::label(tr(captionKey), {.size = 18}),
                 ui::amount(iconOf(m_report.resourceType), amount, {.size = 20, .color = numberColor(), .stroke = 0})}),
        {.at = {x, 26}, .anchor = Anchor::Left});
}

void CityDefendItem::clickButtonCallBack() {
    place(EffectUtil::newCollectResParticle(3, kStaminaSparkles),
          {.at = m_claimButton->getPosition(), .z = 10, .scale = 0.5f});
    // Disabled before anything is booked, so a second tap cannot add the stamina again.
    m_claimButton->setEnabled(false);
    CommponentGen::change2(m_claimButton, ButtonColor::Grey);
    // m_report is a copy, so the claim has to be marked in the database as well. A row built later
    // from that record then offers no button.
    for (auto& report : Database::getInstance()->cityDefendDatas) {
        if (report.id == m_report.id) report.claimed = 1;
    }
    auto* hud = MainScene::Instance()->mainUI();
    // Held at zero, since the count may already have been cleared when the claim is made.
    hud->m_unreadCityDefendCount = std::max(0, hud->m_unreadCityDefendCount - 1);
    hud->refreshWarReportCount();
    DataInteraction::getInstance()->requestCityReward(m_report.id);
    Util::setPlayerSPP();
    // Added without waiting for the server's answer, by the amount in the row's own copy of the
    // report.
    WarEntry::changeStamina(m_report.staminaReward);
}
