/*
 * Builds the scenes with a board and holds the exit that the speeches share. A factory makes the
 * dimmed layer, hides part of the guide, and slides in the advisor from the left and the board
 * from above. The board's button leads to endShowCallback and from there to leave, which slides
 * the figure out, starts what follows and removes the scene. The advisor, board and button must
 * all exist before that callback can run, and m_leaving keeps it from running twice.
 */
#include "social/NewBuildingShowLayer.h"

#include "data/rules/Const.h"
#include "engine/base/Clock.h"
#include "pub/AudioUtils.h"
#include "pub/ResourceManager.h"
#include "social/BeginnerGuider.h"
#include "ui/Ui.h"

namespace {

constexpr float kTitleHeight = 410;
constexpr float kTuckedBesideBoard = 34;
constexpr float kButtonWakesAfter = 0.1f;
constexpr const char* kShowSound = "yx114.mp3";
constexpr const char* kAlarmSound = "yx71.mp3";

StrokeLabel* inked(const std::string& words, Size box) {
    return ui::label(words, {.size = 25, .color = ui::kInk, .outline = kWhite, .box = box});
}

}  // namespace

bool NewBuildingShowLayer::init() {
    setCustomerDefinePriority(TouchPriority::kAdvisor);
    addChild(ColorLayer::create(kBlack, 150));
    return true;
}

NewBuildingShowLayer* NewBuildingShowLayer::create(int code) {
    auto* scene = make<NewBuildingShowLayer>();
    BeginnerGuider::getInstance()->setGuiderViewVisible(false);
    scene->addAdvisor(false, kTuckedBesideBoard);
    scene->addBoard(tr("buildingShow.understood"), 68);
    Node* board = scene->m_board;
    const float middle = board->width() / 2, textWidth = board->width() - 56;
    // These two have no picture on the board.
    if (code != Code::TownHall && code != Code::Juyitang) {
        board->place(ResourceManager::getBuildingShowSp(code), {.at = board->centre() + Vec2(0, 16)});
    }
    board->place(inked(tr(fmt::format("title.{}", code)), {380, 40}), {.at = {middle, kTitleHeight}});
    // Without a picture the town hall's words get a box 240 high in the middle, where the others
    // have one of 80 near the bottom.
    const bool wordsOnly = code == Code::TownHall;
    board->place(inked(tr(fmt::format("uiContent.{}", code)), {textWidth, wordsOnly ? 240 : 80}),
                 {.at = {middle, wordsOnly ? board->height() / 2 : 80}});
    AudioUtils::playSound(kShowSound);
    return scene;
}

NewBuildingShowLayer* NewBuildingShowLayer::createDongzhuoAppearLayer() {
    auto* scene = make<NewBuildingShowLayer>();
    BeginnerGuider::getInstance()->setGuiderVisible(false);
    scene->addAdvisor(true, kTuckedBesideBoard);
    scene->addBoard(tr("dongzhuoAppear.fight"), 60);
    Node* board = scene->m_board;
    board->place(Sprite::create("tongJiLing_Show.png"), {.at = {board->width() / 2, 254}});
    board->place(ui::label(tr("dongzhuoAppear.title"), {.size = 25, .maxWidth = 370}),
                 {.at = {board->width() / 2, kTitleHeight}});
    scene->addReinforcements();
    AudioUtils::playSound(kAlarmSound);
    return scene;
}

// Hangs its row on m_board, so addBoard has to come first.
void NewBuildingShowLayer::addReinforcements() {
    std::vector<Node*> items{inked(tr("dongzhuoAppear.reinforcements"), {})};
    for (const int code : {Code::Imortal, Code::Pikka}) {
        Node* slot = Node::create({100, 96});
        slot->place(Sprite::create(ResourceManager::getSoldierLogo(code, LogoStyle::Normal)),
                    {.at = slot->centre(), .scale = 0.85f});
        slot->place(ui::digits("X1", {.size = 22}), {.at = {82, 14}});
        items.push_back(slot);
    }
    m_board->place(ui::row(items), {.at = {m_board->width() / 2, 78}});
}

// She starts beyond the left edge with her right side on it. Her width is unscaled, so the way is
// multiplied by the scale: 250 wide with 34 tucked moves 216 at scale 1.
void NewBuildingShowLayer::addAdvisor(bool alarmed, float tucked) {
    m_advisor = place(Sprite::create(alarmed ? "guiderGirl_panic.png" : "guiderGirl.png"),
                      {.anchor = Anchor::BottomRight, .z = 2, .scale = ui::scale()});
    m_advisor->runAction(act::moveBy(kSlideSeconds, {(m_advisor->width() - tucked) * ui::scale(), 0}));
}

void NewBuildingShowLayer::addBoard(const std::string& buttonText, float buttonHeight) {
    m_board = place(Sprite::create("buildingShowBackground.png"),
                    {.at = {width() / 2, height()}, .anchor = Anchor::Bottom, .z = 1, .scale = ui::scale()});
    // The board starts on top of the window's upper edge and stops with its bottom 180 scaled
    // points below the middle. In a window 640 high at scale 1 that is 640 - 320 - 180 = 140.
    m_board->runAction(act::moveBy(kSlideSeconds, {0, -height() / 2 - 180 * ui::scale()}));

    Button* button = ui::textButton(buttonText, {this, &NewBuildingShowLayer::endShowCallback},
                                    {.size = {160, buttonHeight}, .priority = TouchPriority::kAdvisor});
    // The button hangs below the board with a gap of 10: at a height of 68 its centre is at -44.
    m_button = m_board->place(button, {.at = {m_board->width() / 2, -buttonHeight / 2 - 10}, .z = 1});
    const auto setAwake = [button](bool awake) {
        button->setEnabled(awake);
        button->setGrey(!awake);
        button->getChildByTag(ButtonTag::kLabel)->setVisible(awake);
    };
    setAwake(false);
    // The button runs the action itself, so the pointer held by setAwake is valid whenever the
    // call comes.
    button->runAction(act::sequence(act::delay(kButtonWakesAfter), act::call([setAwake] { setAwake(true); })));
}

void NewBuildingShowLayer::endShowCallback() {
    // A second press during the slide would move the board again and start a second exit.
    if (m_leaving) return;
    // Brings back the guide's view, which create hides.
    BeginnerGuider::getInstance()->setGuiderViewVisible(true);
    // The button hangs below the board, so its height and 20 more are added to the way up.
    m_board->runAction(act::moveBy(kSlideSeconds, {0, (m_board->height() + m_button->height() + 20) * ui::scale()}));
    // Stamps the button's tap, from which leave measures its wait.
    m_lastTap = Clock::microseconds();
    leave(m_advisor, -1);
}

// A scene that has taken a tap goes on taking taps, unseen, until a double tap begun on it would be over: the second
// tap of it must not act on what lay beneath, however the scene was closed.
void NewBuildingShowLayer::leave(Node* figure, float direction) {
    m_leaving = true;
    // A direction of -1 slides to the left, 1 to the right, by the figure's full scaled width.
    figure->runAction(act::moveBy(kSlideSeconds, {direction * figure->width() * ui::scale(), 0}));
    runAction(act::sequence(act::delay(kSlideSeconds), act::call([this] {
                                setVisible(false);
                                // The general is tested first because his scene has a bubble too.
                                // A scene with a board has neither and starts nothing here.
                                if (m_general)
                                    BeginnerGuider::getInstance()->dispatchSoldiersToBeAttack();
                                else if (m_bubble)
                                    followUpSpeech();
                                const float since = static_cast<float>(Clock::microseconds() - m_lastTap) / 1e6f;
                                // If the tap came 0.15 seconds ago, the hidden scene stays for
                                // another 0.35. A speech that ran out by itself, its last tap at
                                // least half a second old, goes at once.
                                if (since >= kDoubleTapSeconds) return removeFromParent();
                                runAction(act::sequence(act::delay(kDoubleTapSeconds - since), act::removeSelf()));
                            })));
}
