/*
 * Builds the common look of the command buttons, a face with icon and caption and a price bar
 * below it, and gives the commands their shared click check. Price, plate and guide marks are
 * children found again by tag, which lets showPrice be called repeatedly from a timer. The only
 * state kept between clicks is the time of the last accepted one.
 */
#include "ui/commands/CommonMenu.h"

#include "pub/Util.h"
#include "social/NewGuideTouchHandle.h"
#include "ui/ResourceUsingForm.h"
#include "ui/Ui.h"
#include "units/EffectUtil.h"
#include "units/Surroundings.h"

namespace {

constexpr int kClickRestMs = 2000;
constexpr int kPriceBarTag = 37;
constexpr int kPriceTag = 17;
constexpr float kPriceHeight = -16;
constexpr int kGuidedZ = 999;

struct FaceStyle {
    const char* picture;
    Color caption;
};
// In the order of CommonMenu::Face.
constexpr FaceStyle kFaces[] = {
    {"Interface_button.png", {79, 152, 19}},
    {"Interface_button_up.png", {169, 111, 9}},
    {"Interface_button_make.png", {191, 30, 30}},
};

}  // namespace

// The face picture sets the button's size, and the rest is placed by it. A label is made even for
// an empty caption, so that a command can set its text later.
bool CommonMenu::init(int buildingTag, const Look& look, Callback handler) {
    m_buildingTag = buildingTag;
    const FaceStyle& face = kFaces[static_cast<int>(look.face)];
    m_background = Sprite::create(face.picture);
    setContentSize(m_background->getContentSize());
    setBackground(m_background);

    m_background->place(Sprite::create(look.icon), {.at = {width() / 2, 64}});
    const std::string caption = look.captionKey.empty() ? "" : tr(look.captionKey);
    m_label = m_background->place(
        ui::label(caption, {.size = 18, .color = face.caption, .outline = kWhite, .maxWidth = width() - 18}),
        {.at = {width() / 2, 26}});
    onClick(std::move(handler));
    setTouchPriority(TouchPriority::kCommandButton);
    return true;
}

Building* CommonMenu::findBuilding(int tag) {
    return troopsLayer().getBuilding(tag);
}

// Asking has an effect, so ask once per click: an accepted click starts the rest, a refused one
// does not prolong it. Clicks at 0, 1500 and 2100 ms are accepted, refused and accepted.
bool CommonMenu::isFrequnceClick() {
    if (m_lastClickMs && Util::millisecondsSince(*m_lastClickMs) < kClickRestMs) return true;
    m_lastClickMs = Util::millisecondNow();
    return false;
}

void CommonMenu::playClickSoud() {
    ui::playClick();
}

Building* CommonMenu::acceptClick() {
    if (isFrequnceClick() || !building()) return nullptr;
    playClickSoud();
    return building();
}

void CommonMenu::addResBar() {
    m_background->place(ui::slice("main_bg_progress.png", {width() + 14, 33}, {20, 14, 139, 5}),
                        {.at = {width() / 2, kPriceHeight}, .tag = kPriceBarTag});
}

// The plate is made once, and only the row of digits and icon is replaced. The colour tells what
// the player could pay at this call; it does not follow later changes until the next one.
void CommonMenu::showPrice(int resourceType, int amount) {
    if (!m_background->getChildByTag(kPriceBarTag)) addResBar();
    m_background->removeChildByTag(kPriceTag);
    const bool affordable = ResourceUsingForm::getInstance()->isResourceEnough(resourceType, amount);
    Node* icon = CommponentGen::newPriceIcon(resourceType);
    // Brings icons of different sizes to a height of 26, so one of 52 is halved; an icon without
    // height would divide by zero.
    if (icon->height() > 0) icon->setScale(26 / icon->height());
    Node* digits =
        ui::digits(amount, {.size = 18, .color = affordable ? kWhite : Color{255, 96, 86}, .outline = kBlack});
    m_background->place(ui::row({digits, icon}, 2), {.at = {width() / 2, kPriceHeight}, .z = 1, .tag = kPriceTag});
}

void CommonMenu::addRing(Node* parent, int z, int tag) {
    parent->place(EffectUtil::genRingGuideEffect(), {.at = centre() + Vec2{0, 4}, .z = z, .tag = tag});
}

// Any style but kPointerStyle gives the ring. The button is raised above its siblings so that they
// don't cover the mark, which needs a parent.
void CommonMenu::guide(int code, int style) {
    NewGuideTouchHandle::removeAchivementGuiderView();
    if (style == kPointerStyle) {
        ui::pointAt(this);
    } else {
        addRing(this, 0, ButtonTag::kGuideRing);
    }
    if (getParent()) setZOrder(kGuidedZ);
    m_guideCode = code;
}

bool CommonMenu::hasGuidePointer() const {
    return getChildByTag(ButtonTag::kGuidePointer) != nullptr;
}

bool CommonMenu::hasGuideRing() const {
    return getChildByTag(ButtonTag::kGuideRing) != nullptr;
}

void CommonMenu::setOpacity(int opacity) {
    m_background->setOpacity(opacity);
    Util::setOpacityAll(m_background, opacity);
}
