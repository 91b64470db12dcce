/*
 * Joins the info widget, the material slots and the strip of heroes into one page, and carries out
 * the upgrade. The info widget holds the hero being worked on and the slots hold the picks; both
 * are read again when the button is pressed. An upgrade writes to the database's own record and
 * then redraws from it. While m_needGuider is set, each choice of hero or material moves the
 * pointer through nextGuider.
 */
#include "hero/skill/HeroUpgradeSkillPanel.h"

#include <algorithm>

#include "hero/HeroPanel.h"
#include "hero/HeroUtil.h"
#include "hero/HeroWidgets.h"
#include "hero/ShowHeroCompositionStars.h"
#include "hero/skill/HeroMaterialDisplay.h"
#include "hero/skill/HeroUpgradeInfo.h"
#include "net/DataInteraction.h"
#include "net/Database.h"
#include "pub/AudioUtils.h"
#include "scene/TopLayer.h"
#include "social/NewGuideTouchHandle.h"
#include "ui/ShowUtil.h"

bool HeroUpgradeSkillPanel::init(const _HeroDtoData& hero) {
    setContentSize(ui::kFullWindow);
    addFrame();
    m_info = place(HeroUpgradeInfo::create({this, &HeroUpgradeSkillPanel::skillUpgradeCallback}), {.at = {30, 372}});
    // Comes before the strip is built, because its cells compare themselves with the hero shown
    // here.
    m_info->updateUI(hero, 0);
    m_materials = place(HeroMaterialDisplay::create(m_info, {this, &HeroUpgradeSkillPanel::nextGuider}),
                        {.at = {30, 205}, .z = 2});
    addHeroList(hero.uid);
    return true;
}

void HeroUpgradeSkillPanel::addFrame() {
    place(CommponentGen::newBackgroundImg(width(), height()), {.at = centre()});
    place(ui::title(tr("hero.skill.title")), {.at = {480, 597}});
    place(ui::button("com_back.png", {this, &HeroUpgradeSkillPanel::goBack}), {.at = {70, 597}});
}

void HeroUpgradeSkillPanel::goBack() {
    if (!HeroPanel::isGone()) HeroPanel::existing()->showHeroManager();
}

void HeroUpgradeSkillPanel::addHeroList(uint64_t selectedHero) {
    const HeroRecords heroes = Database::getInstance()->heroDtoDatas;
    // The list is captured by value, so a cell's index keeps its meaning even if the database's
    // list changes later.
    const auto makeCell = [this, heroes](int index) {
        auto* cell = HeroCell::create(heroes[index]);
        cell->onClick({this, [this, cell] { buttonCallback(cell); }});
        // Compares with the hero now shown and not with selectedHero, which would be out of date
        // for a cell made after another choice.
        if (heroes[index].uid == m_info->getHeroDto().uid) (m_selected = cell)->setSelected(true);
        return cell;
    };
    place(HeroStrip::create(static_cast<int>(heroes.size()), makeCell), {.at = {30, 35}})
        ->reveal(static_cast<int>(std::ranges::find(heroes, selectedHero, &_HeroDtoData::uid) - heroes.begin()));
}

void HeroUpgradeSkillPanel::buttonCallback(HeroCell* cell) {
    // The cell holds its own record, so the current one is looked up by uid. If the hero is no
    // longer there the selection stays as it was.
    const _HeroDtoData* hero = Database::getInstance()->findHero(cell->getHeroDto().uid);
    if (hero && cell != m_selected) {
        if (m_selected) m_selected->setSelected(false);
        (m_selected = cell)->setSelected(true);
        // The materials remain in their slots, so their bonus is carried over to the new hero.
        m_info->updateUI(*hero, m_materials->getBonusFromMaterial());
    }
    nextGuider();
    Log::line("buttoncallback...");
}

// The refusals go from the widest to the narrowest: top level reached, no material owned, none put
// in. Only the last points at a slot, since there something can be added.
void HeroUpgradeSkillPanel::skillUpgradeCallback() {
    NewGuideTouchHandle::removeAchivementGuiderView();
    TopLayer::get()->removeAllWarns();
    if (m_info->isAtTopLevel()) return ui::toast(tr("hero.skill.toplavel.tishi"));
    if (m_materials->getAllMaterialMaxNum() == 0) return ui::toast(tr("hero.skill.not.have.material"));
    if (m_materials->getAllMaterialNum().empty()) {
        m_materials->addTishi();
        return ui::toast(tr("hero.skill.add.material"));
    }
    if (_HeroDtoData* hero = Database::getInstance()->findHero(m_info->getHeroDto().uid)) applyUpgrade(*hero);
}

// The order matters. The picks are sent before clearAllMaterials takes them out, the old values
// are copied before the record is changed in place, and the preview is read before updateUI resets
// the bonus to 0.
void HeroUpgradeSkillPanel::applyUpgrade(_HeroDtoData& hero) {
    DataInteraction::getInstance()->sendHeroUpgradeSkill(hero.uid, m_materials->getAllMaterialNum());
    const _HeroDtoData before = hero;
    const HeroGrowth::Progress grown = m_info->preview();
    hero.skillLevel = grown.level;
    hero.skillExp = grown.exp;
    HeroUtil::notePowerChange(before, hero);
    m_materials->clearAllMaterials();

    // The guide covers a single upgrade, so it ends here.
    m_needGuider = false;
    m_info->updateUI(hero, 0);
    m_info->playUpgrade();
    AudioUtils::playSound(Sound::kReward);
    if (hero.skillLevel > before.skillLevel) {
        ShowUtil::showHeroCompositionStars(ShowHeroCompositionStars::SkillUp, hero.uid);
    }
}

void HeroUpgradeSkillPanel::upgradeGuider() {
    m_needGuider = true;
    nextGuider();
    if (m_materials->getAvailableMaterial()) ui::toast(tr("hero.skill.material.down"), {251, 245, 88});
}

// Points at the shop when no material is owned, at a slot while the picks do not yet give a level,
// and at the upgrade button once they do or when nothing more can be added.
void HeroUpgradeSkillPanel::nextGuider() {
    if (!m_needGuider) return;
    if (m_materials->getAllMaterialMaxNum() == 0) return ui::pointAt(m_materials->getBuyButton());
    Node* slot = m_info->isCanUpToNextLv() ? nullptr : m_materials->getAvailableMaterial();
    ui::pointAt(slot ? slot : m_info->getUpgradeButton());
}
