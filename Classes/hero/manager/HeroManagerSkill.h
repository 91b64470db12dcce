#pragma once

#include "net/wire/TownRecords.h"
#include "pub/Engine.h"

class MenuBase;

// The manager's pages for a hero's skill, talent and destinies, under a row of small tabs.
class HeroManagerSkill : public Node {
public:
    enum Page { SkillPage = 4, TalentPage, DestinyPage };

    static HeroManagerSkill* create(const _HeroDtoData& hero) { return make<HeroManagerSkill>(hero); }
    bool init(const _HeroDtoData& hero);

    void updateSkill(const _HeroDtoData& hero);
    void switchTo(int page);
    // Discards a rolled talent that is still on offer.
    void closeDialog();

    // Whether two heroes stand in camps of one town, and both have the stars that a destiny needs.
    static bool isTianMingAvaliabe(const _HeroDtoData& hero, const _HeroDtoData& partner, int starNeed);
    static std::string talentDescription(int type, int level);

private:
    void rebuild();
    void addTab(Page page, const char* captionKey, Node* icon);
    void addLockedTab();
    void addTexts(std::string_view name, int level, std::string_view description);
    void addTalentPage();
    void addDestinyPage();
    void skillUpgradeCallback();
    void notFreeCallback();
    void talentRefresh();
    void talentRefreshSecceed(const _HeroDtoData& rolled);
    void talentReplaceSecceed(const _HeroDtoData& hero);

    _HeroDtoData m_hero;
    int m_page = SkillPage;
    Node* m_board = nullptr;
    Weak<MenuBase> m_dialog;
};
