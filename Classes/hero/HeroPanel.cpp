/*
 * Runs the hero window, where one page at a time hangs under a bar of tabs. Every way in, from the
 * show methods to the tabs and camp arrows, ends in openTab, which asks the beginner guide, drops
 * the old page and makes the new one. m_page and m_tab together tell which tab is open, and
 * m_campIndex picks the camp for the station page.
 */
#include "hero/HeroPanel.h"

#include <algorithm>

#include "hero/HeroUtil.h"
#include "hero/camp/HeroSystemPanel.h"
#include "hero/manager/HeroManager.h"
#include "hero/recruit/RecruitHeros.h"
#include "hero/skill/HeroUpgradeSkillPanel.h"
#include "hero/souls/HeroFragItem.h"
#include "hero/souls/HeroFragView.h"
#include "net/Database.h"
#include "scene/TopLayer.h"
#include "social/NewGuideTouchHandle.h"
#include "ui/TabBar.h"
#include "ui/Ui.h"
#include "units/GuideTask.h"
#include "units/Surroundings.h"
#include "units/buildings/HeroCamp.h"

namespace {

// A weak reference does not keep the window alive, so getInstance can tell that the last one has
// gone.
Weak<HeroPanel> g_window;

// Outside the beginner guide every tab is allowed. During it, recruiting and stationing open only
// while their own task is current, and the other tabs stay shut.
bool guideAllows(HeroPanel::Tab tab) {
    const int task = vars().m_currentTask;
    return !vars().m_flagBeginner || (tab == HeroPanel::Recruit && task == GuideTask::kRecruitHero) ||
           (tab == HeroPanel::Station && task == GuideTask::kStationHero);
}

}  // namespace

HeroPanel* HeroPanel::getInstance() {
    if (!g_window) g_window = make<HeroPanel>();
    return g_window;
}

HeroPanel* HeroPanel::existing() {
    return g_window;
}

bool HeroPanel::init() {
    addBackground(CommponentGen::newBgImgNoHead(ui::kFullWindow.width, ui::kFullWindow.height));
    addTabs();
    addCampArrows();
    auto* closeButton = addCloseButton();
    // allowClosing finds the button again by this tag.
    closeButton->setTag(kCloseButtonTag);
    closeButton->setEnabled(!vars().m_flagBeginner);
    return true;
}

void HeroPanel::addTabs() {
    std::vector<std::string> captions;
    for (int tab = 0; tab < TabCount; ++tab) captions.push_back(tr(fmt::format("hero.manage.tab.{}", tab)));
    m_tabs = place(TabBar::create(captions, {}, {.pitch = 166, .priority = TouchPriority::kPanel, .mutex = this}),
                   {.at = {30, height() - TabBar::kBelowTop}});
    for (int tab = 0; tab < TabCount; ++tab) {
        m_tabs->tab(tab)->onClick({this, [this, tab] { openTab(static_cast<Tab>(tab)); }});
    }
    // This only marks the tab. No page exists yet, so getOpenTab still gives NoTab and the first
    // openTab(Manager) goes on to build its page.
    m_tabs->select(m_tab);
    // Taken once per window: one that starts without the badge never shows the red dot, whatever
    // updateTishi finds later.
    m_hasBadge = HeroFragView::isCanStarLvUp(0) != SoulStatus::Nothing;
    updateTishi();
}

void HeroPanel::addCampArrows() {
    const auto addArrow = [this](Callback onClick, bool mirrored, float x) {
        auto* picture = Sprite::create("camp_button_left.png");
        picture->setFlipX(mirrored);
        auto* arrow = ui::button(picture, std::move(onClick), {.mutex = this});
        // Hidden until openTab knows whether there is a camp on that side.
        arrow->setVisible(false);
        return place(arrow, {.at = {x, 400}, .z = 10});
    };
    m_leftArrow = addArrow({this, &HeroPanel::heroSelectLeftScroll}, false, 46);
    m_rightArrow = addArrow({this, &HeroPanel::heroSelectRightScroll}, true, width() - 46);
}

void HeroPanel::openTab(Tab tab) {
    // A refused tap puts the mark back on the current tab.
    if (!guideAllows(tab)) return m_tabs->select(m_tab);
    m_tabs->select(tab);
    if (tab == getOpenTab()) return;
    // The selection must be read before removePage, since it lives in the manager page. It lets
    // the skill page start with the hero picked there.
    const auto* manager = page<HeroManager>();
    const uint64_t selectedHero = manager ? manager->getSelectedHeroDto().uid : 0;
    removePage();
    m_tab = tab;
    updateTishi();
    // The page may be null when there is no camp or no hero. getOpenTab then gives NoTab, so the
    // tab bar stays visible and the same tab can be tried again.
    m_page = makePage(tab, selectedHero);
    addChild(m_page);
    // The skill page has a title band of its own.
    m_tabs->setVisible(getOpenTab() != Skill);
    m_leftArrow->setVisible(tab == Station && m_campIndex > 0);
    // getHeroCamp gives null past the last camp. With two camps, index 0 shows just the right
    // arrow and index 1 just the left.
    m_rightArrow->setVisible(tab == Station && HeroUtil::getHeroCamp(m_campIndex + 1));
}

void HeroPanel::removePage() {
    // m_page is cleared before the node leaves its parent, so page() cannot return a page that is
    // being removed.
    if (m_page) std::exchange(m_page, nullptr)->removeFromParent();
}

Node* HeroPanel::makePage(Tab tab, uint64_t selectedHero) const {
    if (tab == Recruit) return RecruitHeros::create();
    if (tab == Souls) return HeroFragView::create();
    if (tab == Station) {
        HeroCamp* camp = HeroUtil::getHeroCamp(m_campIndex);
        if (!camp) ui::toast(tr("hero.manage.no.camp"));
        return camp ? HeroSystemPanel::create(camp) : nullptr;
    }
    // The manager and skill pages need at least one hero, and the check also guarantees that
    // front() below has an element.
    if (!HeroUtil::isRecruitHeros()) {
        ui::toast(tr("hero.manage.no.hero.tishi"));
        return nullptr;
    }
    if (tab == Manager) return HeroManager::create();
    Database* database = Database::getInstance();
    // With no hero found for the selection, the first owned one is used.
    const _HeroDtoData* hero = database->findHero(selectedHero);
    return HeroUpgradeSkillPanel::create(hero ? *hero : database->heroDtoDatas.front());
}

void HeroPanel::showHeroCamp(HeroCamp* camp) {
    const auto camps = troopsLayer().getBuildingsByCode(Code::HeroCamp);
    // A camp in the list sets the index, null goes to the first, and a camp that is not in the
    // list leaves the index as it was.
    if (const auto found = std::ranges::find(camps, camp); found != camps.end()) {
        m_campIndex = static_cast<int>(found - camps.begin());
    } else if (!camp) {
        m_campIndex = 0;
    }
    stepToCamp(0);
    for (int tab = 0; tab < TabCount; ++tab) m_tabs->tab(tab)->setEnabled(!HeroSystemPanel::isInCity());
}

void HeroPanel::stepToCamp(int step) {
    m_campIndex += step;
    // The tab stays the same from camp to camp, so without removing the page first openTab would
    // return early and keep showing the old camp.
    if (getOpenTab() == Station) removePage();
    openTab(Station);
}

void HeroPanel::updateTishi() {
    ui::setRedDot(m_tabs->tab(Souls), m_hasBadge && HeroFragView::isCanStarLvUp(0) != SoulStatus::Nothing);
}

void HeroPanel::allowClosing() {
    getChildByTag<Button>(kCloseButtonTag)->setEnabled(true);
}

void HeroPanel::close() {
    if (isClosing()) return;
    Database::getInstance()->newHeroDtoDatas.clear();
    MenuBase::close();
    if (auto* manager = page<HeroManager>()) manager->closeTalentDialog();
    ui::lockScreen(false);
    TopLayer::get()->removeAllWarns();
}

void HeroPanel::guide(int step) {
    if (step != kSoulsGuide) return;
    showHeroFrag();
    const auto* view = page<HeroFragView>();
    if (!view) return;
    // The pointer goes to the first hero in this order whose card can be composed; if there is
    // none, nothing is placed.
    for (const int code : kGuidedHeroes) {
        HeroFragItem* card = view->getItem(code, SoulStatus::CanCompose);
        if (!card) continue;
        NewGuideTouchHandle::removeAchivementGuiderView();
        // From the right, at the card's button.
        card->place(NewGuideTouchHandle::getAchivementInstance(), {.at = {205, 36}, .z = 10})->setRotation(90);
        return;
    }
}
