/*
 * Plays the scenes with a speech bubble: one or two pages from the advisor, or a single threat
 * from the general. Each of her pages is timed by an action on the bubble that ends in turnPage,
 * and a tap calls the same method early. It shows the waiting page or goes on to endSpeech and
 * leave. The speech's id decides the sound, what is hidden meanwhile and what follows, while
 * m_general tells his scene from hers.
 */
#include "data/Vars.h"
#include "data/rules/Const.h"
#include "engine/base/Clock.h"
#include "pub/AudioUtils.h"
#include "pub/Util.h"
#include "scene/TopLayer.h"
#include "social/BeginnerGuider.h"
#include "social/NewBuildingShowLayer.h"
#include "ui/Ui.h"
#include "units/GuideTask.h"

namespace {

// Lies outside kSpeeches, so it marks words passed in directly and must not be used as an index.
constexpr int kFreeText = -1;
constexpr float kPageSeconds = 3;
constexpr float kThreatSeconds = 2;
constexpr const char* kCalmSound = "yx112.mp3";
constexpr const char* kAlarmedSound = "yx113.mp3";

// The language keys of each GuideSpeech.
struct Pages {
    const char* first;
    const char* second = nullptr;
};

// The id is the index, so the rows must keep the order of the ids, and a new speech needs its row
// here.
constexpr Pages kSpeeches[] = {
    {"recruitZhugeliang.xiaoju"},
    {"afterRecruitZhugeliang.xiaoju"},
    {"dongzhuoAppear.xiaoju", "upgradeTownhall.xiaoju"},
    {"dongzhuoAttack.xiaoju1"},
    {"dongzhuoAttack.xiaoju2", "dongzhuoAttack.xiaoju3"},
    {"afterTallHallUpgrade.xiaoju"},
    {"upgradeTownhall.xiaoju"},
};

bool guided() {
    return Vars::getInstance()->m_flagBeginner;
}

}  // namespace

NewBuildingShowLayer* NewBuildingShowLayer::createXiaojuSpeechLayer(int id) {
    auto* scene = make<NewBuildingShowLayer>();
    const Pages& pages = kSpeeches[id];
    // An empty m_nextPage means that the page on show is the last.
    if (pages.second) scene->m_nextPage = tr(pages.second);
    scene->initXiaojuSpeech(id, tr(pages.first), kPageSeconds);
    return scene;
}

NewBuildingShowLayer* NewBuildingShowLayer::createXiaojuSpeechLayer(const std::string& words, float seconds) {
    auto* scene = make<NewBuildingShowLayer>();
    scene->initXiaojuSpeech(kFreeText, words, seconds);
    return scene;
}

NewBuildingShowLayer* NewBuildingShowLayer::createDongzhuoSpeechLayer() {
    auto* scene = make<NewBuildingShowLayer>();
    // He starts just beyond the right edge and comes in by his own width. The bubble is his child
    // and moves with him.
    Sprite* general = scene->m_general =
        scene->place(Sprite::create("dongZhuo.png"),
                     {.at = {scene->width(), 0}, .anchor = Anchor::BottomLeft, .z = 2, .scale = ui::scale()});
    scene->addBubble(general, tr("dongzhuoAttack.dongzhuo"), true);
    // The threat ends by itself after 0.15 + 2 = 2.15 seconds, unless a tap ends it sooner.
    general->runAction(act::sequence(act::moveBy(kSlideSeconds, {-general->width() * ui::scale(), 0}),
                                     act::delay(kThreatSeconds), act::call({scene, &NewBuildingShowLayer::endThreat})));
    return scene;
}

void NewBuildingShowLayer::initXiaojuSpeech(int id, const std::string& words, float seconds) {
    m_speechId = id;
    m_holdSeconds = seconds;
    BeginnerGuider* guide = BeginnerGuider::getInstance();
    guide->setGuiderVisible(false);
    // For these ids the guide's whole view is hidden as well.
    if (id == GuideSpeech::kRecruit || id == GuideSpeech::kHeroRecruited || id == kFreeText)
        guide->setGuiderViewVisible(false);

    const bool alarmed = id == GuideSpeech::kUnderAttack;
    addAdvisor(alarmed, 0);
    AudioUtils::playSound(alarmed ? kAlarmedSound : kCalmSound);
    addBubble(m_advisor, words, false);
    m_bubble->setVisible(false);
    // The bubble stays hidden for 0.5 seconds and fades in over 1. With the usual hold of 3, the
    // first page turns after 4.5 seconds.
    holdPage(act::sequence(act::delay(0.5f), act::show(), act::fadeIn(1)));
}

void NewBuildingShowLayer::addBubble(Node* speaker, const std::string& words, bool toTheLeft) {
    constexpr float kOverlap = 100, kTail = 30;
    // The bubble overlaps its speaker by 100: beside a figure 250 wide it begins at x = 150, or
    // ends at x = 100 when it points left.
    m_bubble = speaker->place(Sprite::create("leftBubble.png"),
                              {.at = {toTheLeft ? kOverlap : speaker->width() - kOverlap, speaker->height() - kOverlap},
                               .anchor = toTheLeft ? Anchor::Right : Anchor::Left});
    m_bubble->setFlipX(toTheLeft);
    // The words sit 30 off the centre, away from the speaker, to keep clear of the bubble's tail.
    m_words = m_bubble->place(
        ui::label(words, {.size = 25, .color = kBlack, .stroke = 0, .box = {320, 180}, .align = Align::Left}),
        {.at = m_bubble->centre() + Vec2(toTheLeft ? -kTail : kTail, 0)});
}

void NewBuildingShowLayer::holdPage(const Action& appearing) {
    // Stops the timer of the page before, which would otherwise turn the new page too early after
    // a tap.
    m_bubble->stopAllActions();
    m_bubble->runAction(
        act::sequence(appearing, act::delay(m_holdSeconds), act::call({this, &NewBuildingShowLayer::turnPage})));
}

void NewBuildingShowLayer::turnPage() {
    m_nextPage.empty() ? endSpeech() : changeSpeech();
}

void NewBuildingShowLayer::changeSpeech() {
    // Taking the text also empties m_nextPage, so the next turn ends the speech.
    m_words->setText(std::exchange(m_nextPage, {}));
    holdPage(act::fadeIn(1));
}

void NewBuildingShowLayer::endSpeech() {
    // Without this the page's timer could call endSpeech a second time while she slides out.
    m_bubble->stopAllActions();
    leave(m_advisor, -1);
    if (m_speechId == GuideSpeech::kUnderAttack) TopLayer::get()->showDongzhuoSpeechLayer();
    if (m_speechId == GuideSpeech::kDecree) TopLayer::get()->showTownHallRenameLayer();
    // During the beginner's guide, or after free text, the main UI is left as it is.
    if (guided() || m_speechId == kFreeText) return;
    BeginnerGuider::getInstance()->setAllMainUIVisible(true);
    BeginnerGuider::getInstance()->jumpToAchievement();
}

void NewBuildingShowLayer::endThreat() {
    // Cancels his timed exit, and the slide in if a tap comes that early, so that only the slide
    // out moves him.
    m_general->stopAllActions();
    leave(m_general, 1);
}

// Once the advisor has gone.
void NewBuildingShowLayer::followUpSpeech() const {
    // The hero speech leads on to the scene that presents the hero camp.
    if (m_speechId == GuideSpeech::kHeroRecruited) return TopLayer::get()->showNewBuildingShowLayer(Code::HeroCamp);
    const bool pointerIsNext = m_speechId == GuideSpeech::kRecruit || m_speechId == GuideSpeech::kWarlordBeaten ||
                               m_speechId == GuideSpeech::kUpgradeTownHall;
    // Shows the guide's view again only while the beginner's guide runs and only after these three
    // speeches.
    if (guided() && pointerIsNext) BeginnerGuider::getInstance()->setGuiderViewVisible(true);
}

bool NewBuildingShowLayer::onTouchBegan(const Touch&) {
    // Stamped before the double tap is tested, so even a tap that does nothing else prolongs the
    // wait in leave.
    m_lastTap = Clock::microseconds();
    // The second tap of a double tap is dropped, so it cannot skip a page that has only just come
    // up.
    if (!Util::isFastDoubleClick(kDoubleTapSeconds)) answer();
    return true;
}

void NewBuildingShowLayer::answer() {
    // A scene with a board has no bubble, so taps beside its button do nothing.
    if (m_leaving || !m_bubble) return;
    if (m_general) {
        endThreat();
    } else if (m_bubble->isVisible()) {
        // Taps are ignored until the bubble has appeared, so the first page cannot be skipped
        // unseen.
        turnPage();
    }
}
