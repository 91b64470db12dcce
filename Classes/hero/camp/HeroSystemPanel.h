#pragma once

#include "hero/HeroWidgets.h"

class HeroCamp;
class HeroInfoDisplay;

// A hero in the camp's list, with its on-duty badge and the countdown of its recovery.
class HeroScrollItem : public HeroCell {
public:
    static HeroScrollItem* create(const _HeroDtoData& hero, bool grey) { return make<HeroScrollItem>(hero, grey); }
    bool init(const _HeroDtoData& hero, bool grey);
    void setSelected(bool selected) override;

private:
    void showRecovery();

    Node* m_badge = nullptr;
    Node* m_countdownPlate = nullptr;
    StrokeLabel* m_countdown = nullptr;
};

// The page on which the hero of one camp is chosen, at home or in an occupied town.
class HeroSystemPanel : public Node {
public:
    static HeroSystemPanel* create(HeroCamp* camp) { return make<HeroSystemPanel>(camp); }
    bool init(HeroCamp* camp);

    static bool isInCity();
    HeroCamp* getHeroCampRef() const { return m_camp; }
    // Null beyond the items made so far.
    Node* getSelecterItem(int index) const { return m_list->getItem(index); }
    // Whether a hero cannot be chosen for this camp.
    bool isGray(const _HeroDtoData& hero) const;
    static bool haveSameCodeHeroOnCamp(int code);
    // The camp's present hero, or null.
    const _HeroDtoData* getSelectedHero() const;

private:
    Node* makeItem(const _HeroDtoData& hero, bool grey);
    void buttonCallback(HeroScrollItem* item);
    int powerOfOccupant() const;

    Weak<HeroCamp> m_camp;
    HeroInfoDisplay* m_card = nullptr;
    HeroStrip* m_list = nullptr;
    HeroScrollItem* m_selected = nullptr;
};
