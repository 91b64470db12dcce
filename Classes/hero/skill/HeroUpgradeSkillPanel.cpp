#include "hero/skill/HeroUpgradeSkillPanel.h"

#include <algorithm>

#include "data/rules/Const.h"
#include "hero/HeroPanel.h"
#include "hero/HeroUtil.h"
#include "hero/HeroWidgets.h"
#include "hero/ItemSlot.h"
#include "hero/ShowHeroCompositionStars.h"
#include "hero/skill/HeroUpgradeInfo.h"
#include "net/DataInteraction.h"
#include "net/Database.h"
#include "pub/AudioUtils.h"
#include "scene/TopLayer.h"
#include "social/NewGuideTouchHandle.h"
#include "social/ShopMainDisplay.h"
#include "ui/ShowUtil.h"

namespace {

constexpr float kSlotY = 298;

}  // namespace

bool HeroUpgradeSkillPanel::init(const _HeroDtoData& hero) {
    setContentSize(ui::kFullWindow);
    addFrame();
    m_info = place(HeroUpgradeInfo::create({this, &HeroUpgradeSkillPanel::skillUpgradeCallback}), {.at = {30, 372}});
    m_info->updateUI(hero, 0);
    addMaterials();
    addHeroList(hero.uid);
    return true;
}

void HeroUpgradeSkillPanel::addFrame() {
    place(CommponentGen::newBackgroundImg(width(), height()), {.at = centre()});
    place(ui::title(tr("hero.skill.title")), {.at = {480, 597}});
    place(ui::button("com_back.png", {HeroPanel::existing(), &HeroPanel::showHeroManager}), {.at = {70, 597}});
}

void HeroUpgradeSkillPanel::addMaterials() {
    for (int code = Code::SmallMaterial; code <= Code::LargeMaterial; ++code) {
        auto* slot = ItemSlot::create({.code = code,
                                       .icon = fmt::format("logo-normal-{}.png", code),
                                       .repeatSeconds = 0.15f,
                                       .priority = TouchPriority::kPanel,
                                       .mutex = HeroPanel::existing(),
                                       .onAdd = [this](ItemSlot& material) { changePick(material, 1); },
                                       .onTakeBack = [this](ItemSlot& material) { changePick(material, -1); }});
        m_slots.push_back(
            place(slot, {.at = {210 + 180 * (code - Code::SmallMaterial), kSlotY}, .z = 2, .scale = 0.89f}));
    }
    auto* look = ui::holding(Sprite::create("heroUpgradeSkill-purchase.png"),
                             ui::label(tr("hero.skill.buy"), {.size = 20}), {0, -33});
    m_buyButton =
        place(ui::button(look, {this, &HeroUpgradeSkillPanel::purchaseMaterail}), {.at = {750, kSlotY}, .z = 2});
}

void HeroUpgradeSkillPanel::addHeroList(uint64_t selectedHero) {
    const HeroRecords heroes = Database::getInstance()->heroDtoDatas;
    const auto makeCell = [this, heroes](int index) {
        auto* cell = HeroCell::create(heroes[index]);
        cell->onClick({this, [this, cell] { select(cell); }});
        if (heroes[index].uid == m_info->getHeroDto().uid) (m_selected = cell)->setSelected(true);
        return cell;
    };
    place(HeroStrip::create(static_cast<int>(heroes.size()), makeCell), {.at = {30, 35}})
        ->reveal(static_cast<int>(std::ranges::find(heroes, selectedHero, &_HeroDtoData::uid) - heroes.begin()));
}

void HeroUpgradeSkillPanel::select(HeroCell* cell) {
    const _HeroDtoData* hero = Database::getInstance()->findHero(cell->getHeroDto().uid);
    if (hero && cell != m_selected) {
        if (m_selected) m_selected->setSelected(false);
        (m_selected = cell)->setSelected(true);
        m_info->updateUI(*hero, ItemSlot::expOf(m_slots));
    }
    nextGuider();
}

void HeroUpgradeSkillPanel::changePick(ItemSlot& slot, int change) {
    if (m_info->isAtTopLevel()) return;
    if (slot.pick(change, m_info->getMaterialFlyTo())) {
        m_info->setBonus(ItemSlot::expOf(m_slots));
        nextGuider();
    } else if (change > 0 && slot.held() > 0) {
        ui::toast(tr("hero.skill.material.add"));
    }
}

void HeroUpgradeSkillPanel::purchaseMaterail() {
    NewGuideTouchHandle::removeAchivementGuiderView();
    auto* shop = ShopMainDisplay::create();
    Navigator::show(shop);
    shop->jump2Shop(ShopCategory::Treasures, Code::LargeMaterial);
}

void HeroUpgradeSkillPanel::skillUpgradeCallback() {
    NewGuideTouchHandle::removeAchivementGuiderView();
    TopLayer::get()->removeAllWarns();
    if (m_info->isAtTopLevel()) return ui::toast(tr("hero.skill.toplavel.tishi"));
    if (!holdsMaterial()) return ui::toast(tr("hero.skill.not.have.material"));
    if (ItemSlot::picksOf(m_slots).empty()) {
        ui::pointAt(getAvailableMaterial());
        return ui::toast(tr("hero.skill.add.material"));
    }
    if (_HeroDtoData* hero = Database::getInstance()->findHero(m_info->getHeroDto().uid)) applyUpgrade(*hero);
}

void HeroUpgradeSkillPanel::applyUpgrade(_HeroDtoData& hero) {
    DataInteraction::getInstance()->sendHeroUpgradeSkill(hero.uid, ItemSlot::picksOf(m_slots));
    const _HeroDtoData before = hero;
    const HeroGrowth::Progress grown = m_info->preview();
    hero.skillLevel = grown.level;
    hero.skillExp = grown.exp;
    HeroUtil::notePowerChange(before, hero);
    for (ItemSlot* slot : m_slots) slot->consume();

    m_needGuider = false;
    m_info->updateUI(hero, 0);
    m_info->playUpgrade();
    AudioUtils::playSound(Sound::kReward);
    if (hero.skillLevel > before.skillLevel)
        ShowUtil::showHeroCompositionStars(ShowHeroCompositionStars::SkillUp, hero.uid);
}

bool HeroUpgradeSkillPanel::holdsMaterial() const {
    return std::ranges::any_of(m_slots, [](const ItemSlot* slot) { return slot->held() > 0; });
}

ItemSlot* HeroUpgradeSkillPanel::getAvailableMaterial() const {
    const auto found =
        std::ranges::find_if(m_slots, [](const ItemSlot* slot) { return slot->picked() < slot->held(); });
    return found == m_slots.end() ? nullptr : *found;
}

void HeroUpgradeSkillPanel::upgradeGuider() {
    m_needGuider = true;
    nextGuider();
    if (getAvailableMaterial()) ui::toast(tr("hero.skill.material.down"), {251, 245, 88});
}

void HeroUpgradeSkillPanel::nextGuider() {
    if (!m_needGuider) return;
    if (!holdsMaterial()) return ui::pointAt(m_buyButton);
    Node* slot = m_info->isCanUpToNextLv() ? nullptr : getAvailableMaterial();
    ui::pointAt(slot ? slot : m_info->getUpgradeButton());
}
