/*
 * Plays the renaming scene as a chain of timed actions: the scroll shrinks into place and unrolls,
 * the decree fades in, and a second later the name box and the accept button appear. Accepting
 * checks the name locally, sends it and then polls the Database for the answer. A refusal gives
 * the buttons back for another try, while success stores the name, stamps the seal, rolls the
 * scroll up and removes the layer. The box and the button exist only from showRenameBox on and
 * belong to the decree node, so they go when it goes.
 */
#include "social/TallHallRenameLayer.h"

#include "data/rules/Const.h"
#include "net/DataInteraction.h"
#include "net/Database.h"
#include "pub/AudioUtils.h"
#include "pub/OCBridge.h"
#include "scene/TextLabelLayer.h"
#include "scene/TopLayer.h"
#include "social/BeginnerGuider.h"
#include "social/RenameBox.h"
#include "social/SensitiveWords.h"
#include "ui/MainUILayer.h"
#include "ui/Ui.h"
#include "units/Building.h"
#include "units/Surroundings.h"

namespace {

constexpr int kLayerPriority = -139;
// One below the layer's priority, because the layer claims every touch and the button has to be
// asked before it.
constexpr int kAcceptPriority = -140;
constexpr float kRollSeconds = 0.4f;
constexpr float kReelOverhang = 20;
constexpr const char* kSealSound = "yx110.mp3";

// The language key of what is wrong with a name, or null.
const char* objectionTo(const std::string& name) {
    // A space anywhere refuses the name, so a name of spaces alone is reported as invalid text and
    // not as empty.
    if (name.find(' ') != std::string::npos) return "palaceRename.containInvalidText";
    if (name.empty()) return "palaceRename.nameNotNull";
    if (OCBridge::stringContainsEmoji(name)) return "palaceRename.containInvalidText";
    if (SensitiveWords::foundIn(name)) return "palaceRename.containSensitiveWord";
    return nullptr;
}

}  // namespace

bool TallHallRenameLayer::init() {
    BeginnerGuider::getInstance()->setGuiderViewVisible(false);
    addChild(ColorLayer::create(kBlack, 127));
    // Starts at five times its final size; the first action below shrinks it to ui::scale() in a
    // tenth of a second.
    m_content = place(Layer::create(), {.z = 1, .scale = 5 * ui::scale()});
    m_opening = m_content->place(Node::create(), {.at = centre(), .anchor = Anchor::Centre});
    m_opening->setClipping(true);
    m_paper = m_opening->place(Sprite::create("Newbie guide_map.png"));
    for (Sprite*& reel : m_reels) reel = m_content->place(Sprite::create("reel_left.png"), {.z = 1});
    m_reels[1]->setFlipX(true);
    // Puts the window and both reels in their rolled-up places before the first action runs.
    unroll(0);
    m_content->runAction(act::sequence(act::scaleTo(0.1f, ui::scale()),
                                       act::tween(kRollSeconds, [this](float progress) { unroll(progress); }),
                                       act::call({this, &TallHallRenameLayer::showDecreeText}), act::delay(1),
                                       act::call({this, &TallHallRenameLayer::showRenameBox})));
    listenToTouch(kLayerPriority);
    return true;
}

// Sets the width of the clipping window and moves the reels with it. With a paper 600 wide and a
// share of 0.5 the window is 300 wide and each reel stands (300 + 20) * 0.5 = 160 from the centre;
// at 1 they stand 320 away, 20 past the paper's edge. The window never gets narrower than 1. The
// paper is centred again on each call because the window's centre moves as its width changes.
void TallHallRenameLayer::unroll(float share) {
    m_opening->setContentSize({std::max(1.0f, m_paper->width() * share), m_paper->height()});
    m_paper->setPosition(m_opening->centre());
    const Vec2 apart((m_paper->width() / 2 + kReelOverhang) * share, 0);
    m_reels[0]->setPosition(centre() - apart);
    m_reels[1]->setPosition(centre() + apart);
}

// The decree is a node of the paper's size that carries the words, the box, the button and later
// the seal, so that endDecree can take them all away at once.
void TallHallRenameLayer::showDecreeText() {
    m_decree =
        m_content->place(Node::create(m_paper->getContentSize()), {.at = centre(), .anchor = Anchor::Centre, .z = 100});
    Node* words =
        m_decree->place(ui::plain(tr("palaceRename.decreeContent"), 34, {83, 52, 34}, {m_decree->width() - 110, 140}),
                        {.at = {m_decree->width() / 2, m_decree->height() - 52}, .anchor = Anchor::Top});
    words->setOpacity(0);
    words->runAction(act::fadeIn(1));
}

void TallHallRenameLayer::showRenameBox() {
    m_box = m_decree->place(RenameBox::create(), {.at = m_decree->centre() + Vec2(-40, -10)});
    m_box->m_onKeyboard = [this](float keyboardHeight) { makeRoomForKeyboard(keyboardHeight); };
    m_acceptButton = m_decree->place(
        ui::textButton(tr("palaceRename.acceptDecree"), {this, &TallHallRenameLayer::acceptDecreeCallback},
                       {.size = {190, 68}, .priority = kAcceptPriority}),
        {.at = {m_decree->width() / 2, 100}});
}

// Lifts the scroll until its middle is 180 scaled units above the keyboard. With a layer 640 high,
// a scale of 1 and a keyboard of 300 it moves up by 300 - 320 + 180 = 160. A height of 0 brings it
// back down.
void TallHallRenameLayer::makeRoomForKeyboard(float keyboardHeight) {
    m_content->setPositionY(keyboardHeight > 0 ? keyboardHeight - height() / 2 + 180 * ui::scale() : 0);
}

bool TallHallRenameLayer::onTouchBegan(const Touch& touch) {
    // The box is tested first: it is null before showRenameBox and after endDecree, and the button
    // may be used only while the box is there. A disabled button means that a name is under way or
    // accepted, so the field stays shut.
    if (m_box && m_acceptButton->isEnabled() && m_box->containsWorldPoint(touch.location))
        m_box->getField()->openKeyboard();
    // Claims the touch even when it misses the box, which keeps it from what lies beneath.
    return true;
}

void TallHallRenameLayer::setButtonsEnabled(bool enabled) {
    m_acceptButton->setEnabled(enabled);
    m_box->getRandomButton()->setEnabled(enabled);
}

void TallHallRenameLayer::acceptDecreeCallback() {
    m_box->getField()->closeKeyboard();
    const std::string name = m_box->getField()->getText();
    if (const char* objection = objectionTo(name)) {
        RenameBox::refuse(objection);
        return;
    }

    setButtonsEnabled(false);
    // The flag and the error are cleared before the request goes out, so that the poll cannot take
    // something left from earlier for the answer to this name.
    Database::getInstance()->m_nameChanged = false;
    vars().m_head.m_errorId = ErrorId::None;
    m_askedName = name;
    DataInteraction::getInstance()->setPlayerName(name);
    schedule(&TallHallRenameLayer::callBackforSchdule, 0.1f);
}

// Runs every 0.1 seconds until the flag is set. Reading it also clears it, as with the error, so
// one answer is handled once. Success returns early and leaves the buttons disabled; a refusal
// enables them again.
void TallHallRenameLayer::callBackforSchdule() {
    if (!std::exchange(Database::getInstance()->m_nameChanged, false)) return;
    unschedule(&TallHallRenameLayer::callBackforSchdule);
    const auto error = std::exchange(vars().m_head.m_errorId, ErrorId::None);
    if (error == ErrorId::None) {
        playerDto().m_playerName = m_askedName;
        return showSealAndEndDecree();
    }
    if (error == ErrorId::BadName) RenameBox::refuse("palaceRename.playerInputNameError");
    if (error == ErrorId::NameTaken) RenameBox::refuse("palaceRename.nameIsExist");
    setButtonsEnabled(true);
}

void TallHallRenameLayer::showSealAndEndDecree() {
    m_acceptButton->setVisible(false);
    m_box->getRandomButton()->setVisible(false);
    // The seal shrinks and swells back: 0.91 * 1.1 is 1.001, practically its first size. The 1.2
    // seconds below outlast these 0.2 and leave it in view for a moment.
    m_decree->place(Sprite::create("Newbie guide_seal.png"), {.at = {m_decree->width() - 150, 150}, .z = 2})
        ->runAction(act::sequence(act::scaleBy(0.1f, 0.91f), act::scaleBy(0.1f, 1.1f)));
    runAction(act::sequence(act::delay(1.2f), act::call({this, &TallHallRenameLayer::endDecree})));
    AudioUtils::playSound(kSealSound);
}

void TallHallRenameLayer::endDecree() {
    // Cleared before the decree is removed, because the box goes with it and onTouchBegan still
    // tests this pointer while the scroll rolls up.
    m_box = nullptr;
    m_decree->removeFromParent();
    // Runs unroll backwards, then slides the scroll up by a full layer height. Squaring the
    // progress makes the slide speed up: halfway through it has covered a quarter of the way.
    runAction(act::sequence(
        act::tween(kRollSeconds, [this](float progress) { unroll(1 - progress); }), act::delay(0.05f),
        act::tween(0.25f, [this](float progress) { m_content->setPositionY(progress * progress * height()); }),
        act::delay(0.1f), act::call({this, &TallHallRenameLayer::closeAndClean})));
    mainScene().mainUI()->setPlayerName();
    if (const Building* hall = troopsLayer().getFirstBuilding(Code::TownHall))
        mainScene().m_textLabelLayer->setTipText(hall->getAiId());
}

// Removal comes last, since the layer may be destroyed by it and no member may be touched
// afterwards.
void TallHallRenameLayer::closeAndClean() {
    if (vars().m_flagBeginner) TopLayer::get()->showNewBuildingShowLayer(Code::TigerCannon);
    removeFromParent();
}
