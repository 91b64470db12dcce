/*
 * Shows a speech bubble with a fixed text and, below the top VIP level, a line on what the next
 * level takes. The level and the points held are read once, when the window is built, so the
 * figures do not follow later changes while it is open. The button leads on through
 * vipUi::toTreasures().
 */
#include "social/RechargePanel.h"

#include "data/tables/VIPInfo.h"
#include "net/Database.h"
#include "pub/Util.h"
#include "social/VipWidgets.h"
#include "ui/Ui.h"

namespace {

constexpr int kPanelPriority = -131;
constexpr int kButtonPriority = -134;
constexpr Color kWords{78, 129, 214};

// Needs a level below the top one, since it looks up the row for level + 1.
Node* offerLine(int level) {
    const auto words = [](const char* key) { return ui::plain(tr(key), 24, kWords); };
    const auto figure = [](const std::string& text) {
        return ui::digits(text, {.size = 27, .color = {220, 130, 76}, .stroke = 0});
    };
    // What is missing is the next level's threshold less the points held: with 500 needed and 320
    // held it shows 180.
    const int missing = VIPInfo::getVIPExp(level + 1) - playerDto().m_vipExp;
    return ui::column(
        {ui::row({words("rechargePanel.label1"), ui::fitted("com_gold.png", {40, 40}), figure(std::to_string(missing)),
                  words("rechargePanel.label3"), figure(fmt::format("VIP{}", level + 1))},
                 5),
         ui::row({words("rechargePanel.label5"), figure(std::to_string(level + 2)), words("rechargePanel.label7")}, 5)},
        0);
}

}  // namespace

bool RechargePanel::init() {
    addWindow(ui::kFullWindow, tr("rechargePanel.title"), kButtonPriority);
    place(Sprite::create("guiderGirl.png"), {.at = {180, 240}});
    const int level = Util::getVIPLevel();
    // At the top level there is no next threshold, so a null takes the place of the offer.
    Node* speech =
        ui::column({ui::label(tr("rechargePanel.label0"), {.size = 32, .color = kWords, .stroke = 0, .maxWidth = 500}),
                    level < vipUi::topLevel() ? offerLine(level) : nullptr},
                   12);
    place(ui::holding(ui::picture("recharge_talkbox.png"), speech, {0, 14}), {.at = {610, 380}});
    place(ui::textButton(tr("rechargePanel.button"), vipUi::toTreasures(),
                         {.size = {160, 70}, .priority = kButtonPriority}),
          {.at = {620, 130}});
    setCustomerDefinePriority(kPanelPriority);
    return true;
}
