/*
 * Trades a typed code for a gift in two rounds with the coupon service. The button calls ask with
 * use off; sendOK reads the reply and, if the code is valid and the town hall high enough, calls
 * ask again with use on. A reply of kUsed ends the chain: the game server gets the code and the
 * gift's id, and the centre closes. The code travels with the callbacks, so the page stores
 * nothing about an exchange under way.
 */
#include "social/activities/CouponPage.h"

#include "data/Vars.h"
#include "data/rules/Parse.h"
#include "data/tables/Infos.h"
#include "net/DataInteraction.h"
#include "net/Database.h"
#include "net/HttpUtil.h"
#include "net/WebServices.h"
#include "social/activities/ActivityWidgets.h"
#include "ui/ShowUtil.h"

namespace {

// The first item of the service's answer.
constexpr int kValid = 0;
constexpr int kUsed = 1;
// Takes the place of the first item when the parsed list is empty, so the player still gets a
// toast, from the text gift.tip.-5.
constexpr int kNoAnswer = -5;

}  // namespace

bool CouponPage::init(MenuBase* centre) {
    m_centre = centre;
    setContentSize(activityUi::kPageSize);
    place(Sprite::create("guiderGirl.png"), {.at = {146, 6}, .anchor = Anchor::Bottom, .scale = 0.9f});
    place(ui::label(tr("present.getPresentLabel"), {.size = 22, .color = activityUi::kLeaf, .maxWidth = 380}),
          {.at = {284, 352}, .anchor = Anchor::Left});

    // The callback reads m_field at the tap, by which time the lines below have set it.
    Button* frame = place(ui::button(ui::slice("message_editbox.png", {390, 56}),
                                     {this, [this] { m_field->openKeyboard(); }}, {.silent = true}),
                          {.at = {474, 300}});
    frame->setZoomOnTouchDown(false);
    m_field = frame->place(TextField::create(tr("present.placeholder"), StrokeLabel::getCharacterFont(), 25, {360, 38}),
                           {.at = frame->centre()});
    m_field->setPlaceholderColor(kWhite);
    place(
        ui::textButton(tr("present.exchange"), {this, [this] { ask(m_field->getText(), false); }}, {.size = {140, 60}}),
        {.at = {598, 220}});
    return true;
}

// The flag goes out as active=0 for the check and active=1 for the use. An unescaped & or space in
// the code or the name would break the query.
void CouponPage::ask(const std::string& code, bool use) {
    const PlayerDto& player = playerDto();
    const std::string query =
        fmt::format("/coupon/activate?code={}&account={}&char_name={}&gs_num={}&active={:d}", HttpUtil::urlEncode(code),
                    player.m_playerId, HttpUtil::urlEncode(player.m_playerName), player.m_serverNumber, use);
    // The code is captured by value, since the caller's string may be gone when the answer comes.
    HttpUtil::httpGet(
        WebServices::address(query), this, [this, code](const HttpResponse& response) { sendOK(code, response); },
        "1000");
    ShowUtil::showNetLoading();
}

void CouponPage::sendOK(const std::string& code, const HttpResponse& response) {
    if (!Vars::getInstance()->m_inGame) return;
    ShowUtil::closeNetLoading();
    const auto body = HttpUtil::onGetFinished(response);
    if (!body) return;
    const std::vector<int> items = Parse::toInts(*body, ",");
    const int result = items.empty() ? kNoAnswer : items[0];
    if (result != kValid && result != kUsed) return ui::toast(tr(fmt::format("gift.tip.{}", result)));
    if (items.size() < 2) return;

    if (result == kValid) {
        // Tested between check and use, so a player below the level is turned away before the
        // second request goes out.
        const int levelNeeded = infos().giftInfo->getGiftModelData(items[1]).townhallLv;
        if (Vars::getInstance()->m_townHallLevel < levelNeeded)
            return ui::toast(tr("player.townHallLevel.notEnough", levelNeeded));
        return ask(code, true);
    }
    DataInteraction::getInstance()->exchangePresent(code, items[1]);
    ui::toast(tr("present.success"), kWhite);
    if (m_centre) m_centre->close();
}
