/*
 * Lets the player pick skill materials into slots and turns the picks into a bonus for the info
 * widget. Each tap on a slot ends in changePick, which passes the new total to HeroUpgradeInfo and
 * then tells the owner through m_onChange. The picks live in the ItemSlots themselves, so the
 * counts and the experience are read from there each time. Nothing leaves the player's items until
 * clearAllMaterials.
 */
#include "hero/skill/HeroMaterialDisplay.h"

#include <algorithm>

#include "data/rules/Const.h"
#include "hero/HeroPanel.h"
#include "hero/ItemSlot.h"
#include "hero/skill/HeroUpgradeInfo.h"
#include "social/NewGuideTouchHandle.h"
#include "social/ShopMainDisplay.h"
#include "ui/ShowUtil.h"
#include "ui/Ui.h"

bool HeroMaterialDisplay::init(HeroUpgradeInfo* info, Callback onChange) {
    m_info = info;
    m_onChange = std::move(onChange);
    setContentSize({900, 190});
    // Counts through the codes from SmallMaterial to LargeMaterial, so these must stay
    // consecutive. The slots land at x 180, 360 and 540, and the buy button follows at 720.
    for (int code = Code::SmallMaterial; code <= Code::LargeMaterial; ++code) {
        auto* slot = ItemSlot::create({.code = code,
                                       .icon = fmt::format("logo-normal-{}.png", code),
                                       .repeatSeconds = 0.15f,
                                       .priority = TouchPriority::kPanel,
                                       .mutex = HeroPanel::existing(),
                                       .onAdd = [this](ItemSlot& material) { addMaterialCallback(material); },
                                       .onTakeBack = [this](ItemSlot& material) { reduceMaterialCallback(material); }});
        m_slots.push_back(place(slot, {.at = {180 * (code - Code::SmallMaterial + 1), 93}, .scale = 0.89f}));
    }
    auto* look = ui::holding(Sprite::create("heroUpgradeSkill-purchase.png"),
                             ui::label(tr("hero.skill.buy"), {.size = 20}), {0, -33});
    m_buyButton = place(ui::button(look, {this, &HeroMaterialDisplay::purchaseMaterail}), {.at = {720, 93}});
    return true;
}

// What is already picked still counts as held, so this reaches zero only when the player owns
// none, not when everything has been put in.
int HeroMaterialDisplay::getAllMaterialMaxNum() const {
    int held = 0;
    for (const ItemSlot* slot : m_slots) held += slot->held();
    return held;
}

std::vector<CodeCount> HeroMaterialDisplay::getAllMaterialNum() const {
    return ItemSlot::picksOf(m_slots);
}

int HeroMaterialDisplay::getBonusFromMaterial() const {
    return ItemSlot::expOf(m_slots);
}

Node* HeroMaterialDisplay::getAvailableMaterial() const {
    // Slots are searched in code order, so the smallest material with one to spare is found first.
    const auto found =
        std::ranges::find_if(m_slots, [](const ItemSlot* slot) { return slot->picked() < slot->held(); });
    return found == m_slots.end() ? nullptr : *found;
}

void HeroMaterialDisplay::clearAllMaterials() {
    for (ItemSlot* slot : m_slots) slot->consume();
}

void HeroMaterialDisplay::addTishi() {
    if (Node* slot = getAvailableMaterial()) ui::pointAt(slot);
}

void HeroMaterialDisplay::addMaterialCallback(ItemSlot& slot) {
    if (m_info->isAtTopLevel()) return;
    // The toast is for a player who has some but can put in no more. A slot with none held refuses
    // without a word.
    if (!changePick(slot, 1) && slot.held() > 0) ui::toast(tr("hero.skill.material.add"), {227, 61, 59});
}

void HeroMaterialDisplay::reduceMaterialCallback(ItemSlot& slot) {
    if (m_info->isAtTopLevel()) return;
    changePick(slot, -1);
    Log::line("减少素材...");
}

// The bonus is updated before m_onChange runs, because the owner's guide then asks the info widget
// whether the next level is reached. updateBonus takes the whole new total, not the change. A
// refused pick touches neither.
bool HeroMaterialDisplay::changePick(ItemSlot& slot, int change) {
    if (!slot.pick(change, m_info->getMaterialFlyTo())) return false;
    m_info->updateBonus(getBonusFromMaterial());
    m_onChange();
    return true;
}

void HeroMaterialDisplay::purchaseMaterail() {
    Log::line("购买素材...");
    NewGuideTouchHandle::removeAchivementGuiderView();
    auto* shop = ShopMainDisplay::create();
    Navigator::show(shop);
    shop->jump2Shop(ShopCategory::Treasures, Code::LargeMaterial);
}
