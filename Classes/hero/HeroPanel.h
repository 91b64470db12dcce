#pragma once

#include "pub/SimpleTouchMutex.h"
#include "ui/MenuBase.h"

class HeroCamp;
class TabBar;

// The hero window: five tabs, of which only the open one has a page. Open a tab, then show it with the navigator.
class HeroPanel : public MenuBase, public SimpleTouchMutex {
public:
    enum Tab { NoTab = -1, Recruit, Manager, Skill, Station, Souls, TabCount };
    static constexpr int kCloseButtonTag = 10;
    static constexpr int kSoulsGuide = 4;

    // Makes a fresh window once the last one has gone.
    static HeroPanel* getInstance();
    // Null when there is no window.
    static HeroPanel* existing();
    // Whether a reply or a tap has come too late for the window.
    static bool isGone() { return !existing() || existing()->isClosing(); }
    bool init();

    void showHeroSearch() { openTab(Recruit); }
    void showHeroManager() { openTab(Manager); }
    void showSkillUpgrade() { openTab(Skill); }
    // Null is the first camp.
    void showHeroCamp(HeroCamp* camp);
    void showHeroFrag() { openTab(Souls); }
    int getOpenTab() const { return m_page ? m_tab : NoTab; }
    // Null unless the open page is of that class.
    template <class Page>
    Page* page() const {
        return dynamic_cast<Page*>(m_page);
    }

    // The red dot of the souls tab.
    void updateTishi();
    // The beginner guide keeps the window open until its task is done.
    void allowClosing();

    void close() override;
    void guide(int step) override;
    // Materials are put in with quick taps.
    TouchRule ruleFor(const Touch&) override {
        return getOpenTab() == Skill ? TouchRule::LetThrough : TouchRule::FilterDoubleTaps;
    }

private:
    void addTabs();
    void addCampArrows();
    void openTab(Tab tab);
    void removePage();
    Node* makePage(Tab tab, uint64_t selectedHero) const;
    void heroSelectLeftScroll() { stepToCamp(-1); }
    void heroSelectRightScroll() { stepToCamp(1); }
    void stepToCamp(int step);

    TabBar* m_tabs = nullptr;
    Tab m_tab = Manager;
    Node* m_page = nullptr;
    bool m_hasBadge = false;
    int m_campIndex = 0;
    Node* m_leftArrow = nullptr;
    Node* m_rightArrow = nullptr;
};
