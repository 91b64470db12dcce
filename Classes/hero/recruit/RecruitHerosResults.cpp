// How the recruit page shows its prizes.
#include "data/Vars.h"
#include "data/rules/Const.h"
#include "engine/services/Settings.h"
#include "hero/HeroPanel.h"
#include "hero/recruit/RecruitCard.h"
#include "hero/recruit/RecruitHeros.h"
#include "hero/recruit/SoulBox.h"
#include "net/Database.h"
#include "scene/TopLayer.h"
#include "social/BeginnerGuider.h"
#include "ui/Ui.h"

namespace {

// Three cards 260 apart fill the 780 of kPageSize, so these two and the spacing in
// scrollViewInitPage change together.
constexpr size_t kCardsPerPage = 3;
constexpr Size kPageSize{780, 300};
constexpr Vec2 kStageCentre{480, 387};
constexpr float kPageSeconds = 3;
// A little longer than kPageSeconds: the second and third pages are turned to at 3 and 6 seconds,
// while their cards get 3.2 and 6.4, so a page is asked for before its cards are due.
constexpr float kRevealSecondsPerPage = 3.2f;
constexpr float kSpeechSeconds = 8;
constexpr Color kCurrentDot{111, 106, 96};
constexpr Color kOtherDot{176, 170, 158};

// True once for each player.
bool isFirstTime(const char* occasion) {
    // The player's id is part of the key, so two accounts on one device keep separate flags.
    // Player 12 gets "12FirstRecruiteHeros". Asking also sets the flag, so callers test their
    // other conditions first.
    const std::string key = std::to_string(playerDto().m_playerId) + occasion;
    if (Settings::getBool(key)) return false;
    Settings::setBool(key, true);
    return true;
}

}  // namespace

// Shows a new set of prizes. The test comes first because the window or the page may have gone by
// now, and the lines below use HeroPanel::existing() without a null check.
void RecruitHeros::refreshUI() {
    if (HeroPanel::isGone() || !isRunning()) return;
    if (auto* box = Navigator::find<SoulBox>()) box->closeAll();
    if (Vars::getInstance()->m_flagBeginner) {
        BeginnerGuider::getInstance()->showNextGuiderView();
        HeroPanel::existing()->allowClosing();
    }
    HeroPanel::existing()->updateTishi();
    showResults(true);
}

// Rebuilds the stage from the database's latest prizes. With fresh set, the cards are revealed one
// after another under a screen lock; without it they simply stand there, with no lock, speech or
// page timer.
void RecruitHeros::showResults(bool fresh) {
    m_animate = fresh;
    m_results = Database::getInstance()->newHeroDtoDatas;
    // nextPage uses m_pages, a child of the stage, so the timer stops before the stage is emptied.
    // The buttons come back here because the stopped timer can no longer enable them.
    unschedule(&RecruitHeros::nextPage);
    setButtonsEnabled(true);
    m_stage->removeAllChildren();
    m_dots.clear();
    const size_t count = m_results.size();
    // Any other count, zero included, leaves the stage empty. Returning here also keeps the lock
    // from being taken with no card to release it, and keeps front() off an empty list.
    if (count != 1 && count != 5 && count != 9) return;
    if (fresh) {
        queueSpeeches();
        setLocked(true);
    }
    count == 1 ? recruitAnimate() : initScrollview();
}

void RecruitHeros::queueSpeeches() {
    if (Vars::getInstance()->m_flagBeginner) return;
    const _HeroDtoData& first = m_results.front();
    const bool many = m_results.size() > 1;
    // A single prize counts as a hero when it has a uid, and as souls when it is a fragment but no
    // material. Five or nine prizes queue both speeches. isFirstTime stands last because it uses
    // up the occasion.
    if ((many || first.uid != 0) && isFirstTime("FirstRecruiteHeros")) {
        m_speeches.push_back(tr("recruitHeros.firstRecruitHeros"));
    }
    if ((many || (first.fragmentFlag == 1 && !Const::isMaterial(first.code))) &&
        isFirstTime("FirstRecruiteHeroFrags")) {
        m_speeches.push_back(tr("recruitHeros.firstRecruitHeroFrags"));
    }
}

void RecruitHeros::recruitAnimate() {
    m_stage->place(Sprite::create("recruit_black_bg.png"), {.at = kStageCentre});
    auto* card = m_stage->place(RecruitCard::create(m_results.front()), {.at = kStageCentre});
    if (m_animate) card->reveal(0, true, {this, [this] { animateCallBack(true); }});
}

void RecruitHeros::initScrollview() {
    // Rounds up: 5 prizes give (5 + 2) / 3 = 2 pages, 9 give 3.
    const int pageCount = static_cast<int>((m_results.size() + kCardsPerPage - 1) / kCardsPerPage);
    for (int page = 0; page < pageCount; ++page) {
        // Keeps the row of dots centred on x 480: two stand at 470 and 490, three at 460, 480 and
        // 500.
        m_dots.push_back(
            m_stage->place(Sprite::create("recruit_point.png"), {.at = {490 + 20 * page - 10 * pageCount, 220}}));
    }
    setPointColor(0);
    m_pages = m_stage->place(GameScrollView::create(kPageSize), {.at = kStageCentre - kPageSize.centre()});
    // The pages are filled through scrollViewInitPage, which reads m_results and m_animate, so
    // both must be set by now.
    m_pages->createContainer(this, pageCount, kPageSize);
    if (!m_animate) return;
    // While the pages turn by themselves the player can neither scroll nor recruit; nextPage gives
    // both back at the last page.
    m_pages->setScrollEnabled(false);
    setButtonsEnabled(false);
    schedule(&RecruitHeros::nextPage, kPageSeconds);
}

void RecruitHeros::scrollViewInitPage(Node* page, int index) {
    const size_t first = index * kCardsPerPage;
    for (size_t number = first; number < std::min(first + kCardsPerPage, m_results.size()); ++number) {
        // The cards stand at -260, 0 and 260 from the page's origin. With five prizes the second
        // page holds two, at -260 and 0.
        auto* card = page->place(RecruitCard::create(m_results[number]), {.at = {260.f * (number - first) - 260, 0}});
        if (!m_animate) continue;
        const bool last = number + 1 == m_results.size();
        card->reveal(kRevealSecondsPerPage * index, number == first, {this, [this, last] { animateCallBack(last); }});
    }
}

void RecruitHeros::nextPage() {
    const int page = m_pages->getCurPage() + 1;
    m_pages->scrollToNextPage();
    // There is one dot for each page. With three, the first tick goes to page 1 and carries on,
    // the second goes to page 2 and ends the timer; with two pages one tick is enough.
    if (page + 1 < std::ssize(m_dots)) return;
    unschedule(&RecruitHeros::nextPage);
    m_pages->setScrollEnabled(true);
    setButtonsEnabled(true);
}

void RecruitHeros::setPointColor(int page) {
    for (int index = 0; Node * dot : m_dots) {
        dot->setColor(index++ == page ? kCurrentDot : kOtherDot);
    }
}

void RecruitHeros::animateCallBack(bool lastCard) {
    // The advisor dims the screen, so she waits for the last card.
    if (!lastCard) return;
    setLocked(false);
    // One speech takes the other's place, so they are said together.
    std::string words;
    // The exchange empties the queue, so a speech is not repeated after the next recruit.
    for (const std::string& speech : std::exchange(m_speeches, {})) words += (words.empty() ? "" : "\n") + speech;
    if (!words.empty()) TopLayer::get()->showXiaojuSpeechLayer(words, kSpeechSeconds);
}

// Calls ui::lockScreen only when the state changes, so repeated calls stay paired and onExit can
// unlock without asking.
void RecruitHeros::setLocked(bool locked) {
    if (std::exchange(m_locked, locked) != locked) ui::lockScreen(locked);
}

void RecruitHeros::onExit() {
    // If the page leaves before the last card has reported, the screen lock is released here.
    setLocked(false);
}
