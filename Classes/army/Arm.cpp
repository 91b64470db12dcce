/*
 * Builds a tile from a frame, two portraits laid over each other, a count, a level and, if it has
 * a price, a cost strip. Both factories go through init, which sets up everything except the
 * price; createArm adds the strip afterwards, because the strip is positioned by the finished
 * tile's size. Later calls show, hide or recolour these children instead of rebuilding the tile.
 */
#include "army/Arm.h"

#include "army/ArmTrain.h"
#include "data/Vars.h"
#include "data/rules/Const.h"
#include "data/tables/UnitRow.h"
#include "pub/ResourceManager.h"
#include "pub/Util.h"
#include "ui/ResourceUsingForm.h"
#include "ui/Ui.h"

namespace {

constexpr Size kPortraitSize{110, 110};
constexpr float kFootY = 22;

const char* frameOf(int code, bool grey) {
    if (Const::isSpellBullet(code)) return "common_spell_button.png";
    return grey ? "com_button_gray.png" : "com_button.png";
}

}  // namespace

Arm* Arm::createArm(int code, Cost cost, Callback onInfo) {
    auto* arm = make<Arm>(code, false, std::move(onInfo));
    const UnitRow row = unitRow(code, Util::getLevelBySoldierSpellCode(code));
    arm->addCost(cost == Cost::Training ? row.training : row.research);
    return arm;
}

Arm* Arm::createArmWhichDonnotAchieveLevel(int code, Callback onInfo) {
    // No price is added on this path, so m_cost stays null and refreshNeedFoodNumberLabel leaves
    // the tile alone.
    return ui::holding(make<Arm>(code, true, std::move(onInfo)), ui::picture("camp_r3_c4.png"));
}

bool Arm::init(int code, bool grey, Callback onInfo) {
    m_code = code;
    auto* frame = ui::picture(frameOf(code, grey));
    setContentSize(frame->getContentSize());
    place(frame, {.at = centre()});
    const auto addPortrait = [&](LogoStyle style) {
        return place(ui::fitted(ResourceManager::getSoldierLogo(code, style), kPortraitSize),
                     {.at = centre() + Vec2(0, 1)});
    };
    // Both portraits are made once at the same place, and setAvailable shows one and hides the
    // other.
    m_greyPortrait = addPortrait(LogoStyle::CannotTrain);
    m_portrait = addPortrait(LogoStyle::Normal);
    setAvailable(!grey);
    // The count starts as empty text and stays so until setCurrentNumber fills it.
    m_count = ArmTrain::addCountLabel(this);
    place(ui::digits(fmt::format("Lv{}", Util::getLevelBySoldierSpellCode(code)),
                     {.size = 20, .color = ui::kGold, .outline = {9, 44, 48}}),
          {.at = {24, kFootY}, .z = 3});
    if (onInfo) {
        // The guide flag is read at the tap, not when the tile is built, so the button starts to
        // work once the guide ends.
        const Callback unlessGuided(this, [onInfo] {
            if (!Vars::getInstance()->m_flagBeginner) onInfo();
        });
        place(ui::button("com_info.png", unlessGuided), {.at = {width() - 14, height() - 14}, .z = 2});
    }
    return true;
}

void Arm::addCost(Price price) {
    m_price = price;
    auto* strip = place(ui::picture("com_shuzi_bg.png"), {.at = {width() / 2 + 18, kFootY}, .z = 2});
    auto* icon = CommponentGen::newPriceIcon(price.resource);
    // Brings the icon to a height of 26: one 52 high gets scale 0.5. The lower bound of 1 keeps an
    // icon without height from dividing by zero.
    strip->place(icon, {.at = {12, strip->height() / 2}, .scale = 26 / std::max(icon->height(), 1.0f)});
    m_cost = strip->place(ui::digits(price.amount, {.size = 18, .outline = kBlack, .maxWidth = 50}),
                          {.at = {strip->width() - 4, strip->height() / 2}, .anchor = Anchor::Right});
    refreshNeedFoodNumberLabel();
}

void Arm::setCurrentNumber(int count) {
    m_count->setText(fmt::format("{}X", count));
    m_count->setVisible(count > 0);
}

void Arm::setAvailable(bool available) {
    m_portrait->setVisible(available);
    m_greyPortrait->setVisible(!available);
}

void Arm::refreshNeedFoodNumberLabel() {
    if (!m_cost) return;
    const bool payable = ResourceUsingForm::getInstance()->isResourceEnough(m_price.resource, m_price.amount);
    m_cost->setFontColor(payable ? kWhite : ui::kShort);
}

void Arm::setPulsing(bool pulsing) {
    // Stopping first keeps a second call from stacking another fade, and the opacity is reset
    // because a stopped fade can leave the portrait half transparent.
    m_portrait->stopAllActions();
    m_portrait->setOpacity(255);
    if (pulsing) m_portrait->runAction(act::forever(act::sequence(act::fadeTo(0.8f, 50), act::fadeTo(0.8f, 255))));
}
