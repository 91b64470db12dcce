#pragma once

#include "net/wire/TownRecords.h"
#include "pub/Engine.h"

class HeroCell;
class HeroManagerDisplay;
class HeroManagerSkill;

// The hero window's manager page: a cell for each place in the hero hall, and above them the selected hero's card and
// its skill, talent and destinies. The player must own a hero.
class HeroManager : public Node {
public:
    static HeroManager* create() { return make<HeroManager>(); }
    bool init();

    const _HeroDtoData& getSelectedHeroDto() const;
    HeroManagerDisplay* getDisplayer() const { return m_card; }
    HeroManagerSkill* getSkillArea() const { return m_skillArea; }
    // After the selected hero has changed.
    void updateSelectedItem(const _HeroDtoData& hero);
    void closeTalentDialog();

private:
    Node* makeCell(int index);
    void displayCalback(HeroCell* cell);

    HeroManagerDisplay* m_card = nullptr;
    HeroManagerSkill* m_skillArea = nullptr;
    HeroCell* m_selected = nullptr;
};
