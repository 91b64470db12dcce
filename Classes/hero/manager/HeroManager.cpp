/*
 * Shows the player's heroes in a strip, with a card and a skill area for the selected one. A tap
 * passes the cell's record to both areas; updateSelectedItem does the same for a hero changed
 * elsewhere.
 */
#include "hero/manager/HeroManager.h"

#include "hero/HeroPanel.h"
#include "hero/HeroWidgets.h"
#include "hero/manager/HeroManagerDisplay.h"
#include "hero/manager/HeroManagerSkill.h"
#include "net/Database.h"
#include "units/AIUtil.h"

bool HeroManager::init() {
    setContentSize(ui::kFullWindow);
    // Needs at least one hero, because front() of an empty list is undefined.
    const _HeroDtoData& first = Database::getInstance()->heroDtoDatas.front();
    m_card = place(HeroManagerDisplay::create(first), {.at = {0, 250}});
    m_skillArea = place(HeroManagerSkill::create(first), {.at = {466, 234}});
    place(HeroStrip::create(AIUtil::getJuYiTangCapacity(), [this](int index) { return makeCell(index); }),
          {.at = {30, 35}});
    return true;
}

Node* HeroManager::makeCell(int index) {
    const HeroRecords& heroes = Database::getInstance()->heroDtoDatas;
    // The strip is as long as the capacity, so with 7 heroes and room for 10 the indices 7 to 9
    // become empty frames.
    if (index >= std::ssize(heroes)) {
        auto* slot = Node::create();
        slot->place(Sprite::create("heroManager-selected-bg-gray1.png"), {.at = {0, 16}});
        return slot;
    }
    auto* cell = HeroCell::create(heroes[index]);
    cell->setTouchMutex(HeroPanel::existing());
    cell->onClick({this, [this, cell] { displayCalback(cell); }});
    // Matches the hero with which init filled the card.
    if (index == 0) (m_selected = cell)->setSelected(true);
    return cell;
}

void HeroManager::displayCalback(HeroCell* cell) {
    m_selected->setSelected(false);
    (m_selected = cell)->setSelected(true);
    m_card->updateDisplay(cell->getHeroDto());
    m_skillArea->updateSkill(cell->getHeroDto());
}

const _HeroDtoData& HeroManager::getSelectedHeroDto() const {
    return m_card->getHeroDto();
}

void HeroManager::updateSelectedItem(const _HeroDtoData& hero) {
    m_card->updateDisplay(hero);
    m_skillArea->updateSkill(hero);
    // The cell keeps its own copy, and a later tap would otherwise bring back the old values.
    if (m_selected) m_selected->updateItem(hero);
}

void HeroManager::closeTalentDialog() {
    m_skillArea->closeDialog();
}
