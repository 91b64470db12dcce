/*
 * Asks the player a question and hands the answer to callbacks. The create functions differ in
 * their buttons and in the callbacks they fill: either m_confirm and m_cancel, or the single
 * m_answer, which gets 1 for confirm and 0 for cancel. The buttons go through answerOnce to
 * confirm, cancel, resourceConfirm or goToPVP, which post the callback and then take the box down.
 * The close button has its own path, close(Node*), which treats the callbacks differently.
 */
#include "ui/ValidateBox.h"

#include "data/Vars.h"
#include "pub/PostKeeping.h"
#include "scene/MainScene.h"
#include "scene/TroopsLayer.h"
#include "ui/ResourceUsingForm.h"
#include "ui/ShowUtil.h"
#include "ui/Ui.h"
#include "units/BuildingOptUI.h"

namespace {
constexpr ui::ButtonStyle kButtonStyle{.priority = TouchPriority::kDialogButton, .silent = true};
}

ValidateBox* ValidateBox::create(std::string_view title, std::string_view content, Mode mode, Callback answer) {
    auto* box = make<ValidateBox>(title, content);
    box->m_answer = std::move(answer);
    box->addConfirmButtons(mode);
    return box;
}

ValidateBox* ValidateBox::create(std::string_view title, std::string_view content, Callback answer) {
    return create(title, content, Mode::CancelConfirm, std::move(answer));
}

ValidateBox* ValidateBox::create(std::string_view title, std::string_view content, Callback cancel, Callback confirm) {
    // The buttons exist before the callbacks are set; that works because confirm and cancel look
    // at the members only when clicked.
    auto* box = create(title, content, nullptr);
    box->m_cancel = std::move(cancel);
    box->m_confirm = std::move(confirm);
    return box;
}

ValidateBox* ValidateBox::createWithResourceValidateBox(std::string_view title, std::string_view content, Mode mode,
                                                        int resourceType, int amount, Callback ok, Callback cancel) {
    // This mode shows plain cancel and confirm buttons, so the resource type and amount are not
    // used. The two callbacks swap places because create takes cancel first.
    if (mode == Mode::CancelConfirm) return create(title, content, std::move(cancel), std::move(ok));
    auto* box = make<ValidateBox>(title, content);
    box->m_confirm = std::move(ok);
    box->m_cancel = std::move(cancel);
    const bool offersRaid = mode == Mode::RaidOrPay;
    if (offersRaid) box->addButton(tr("btn.res.pvp"), ButtonColor::Red, kLeftButton, &ValidateBox::goToPVP);
    box->m_mainButton = box->place(
        ui::priceButton(amount, resourceType, box->answerOnce([box] { box->resourceConfirm(); }), kButtonStyle),
        {.at = offersRaid ? kRightButton : kMiddleButton});
    box->addCloseButton();
    return box;
}

ValidateBox* ValidateBox::createWithResourceValidateBox(std::string_view title, std::string_view content,
                                                        int resourceType, int amount, Callback ok, Callback cancel) {
    return createWithResourceValidateBox(title, content, Mode::OneButton, resourceType, amount, std::move(ok),
                                         std::move(cancel));
}

ValidateBox* ValidateBox::createWithButtonTextValidateBox(std::string_view title, std::string_view content,
                                                          std::string_view buttonText, Callback ok) {
    auto* box = make<ValidateBox>(title, content);
    // m_confirm stays empty here, so confirm falls through to m_answer and the caller receives 1.
    box->m_answer = std::move(ok);
    box->m_mainButton = box->addButton(buttonText, ButtonColor::Green, kRightButton, &ValidateBox::confirm);
    box->addTreasure();
    box->addCloseButton();
    return box;
}

ValidateBox* ValidateBox::createWithEnterShopValidateBox(Callback ok) {
    return createWithButtonTextValidateBox(tr("shop.enter"), tr("shop.enter.text"), tr("shop.enter"), std::move(ok));
}

Button* ValidateBox::addButton(std::string_view caption, ButtonColor color, Vec2 position,
                               void (ValidateBox::*answer)()) {
    // A copy, because the shared style is constant and only the colour differs from button to
    // button.
    auto style = kButtonStyle;
    style.color = color;
    return place(ui::textButton(caption, answerOnce([this, answer] { (this->*answer)(); }), style), {.at = position});
}

void ValidateBox::addCloseButton() {
    m_closeButton = DialogBox::addCloseButton(TouchPriority::kDialogButton, [this] { close(m_closeButton); });
}

void ValidateBox::addConfirmButtons(Mode mode) {
    const bool alone = mode == Mode::OneButton;
    // A box with one button gets the close button in place of cancel, so there is still a way to
    // leave without confirming.
    if (alone) {
        addCloseButton();
    } else {
        addButton(tr("btn.cancel"), ButtonColor::Red, kLeftButton, &ValidateBox::cancel);
    }
    m_mainButton =
        addButton(tr("btn.confirm"), ButtonColor::Green, alone ? kMiddleButton : kRightButton, &ValidateBox::confirm);
}

void ValidateBox::addTreasure() {
    auto* treasure = place(Node::create(), {.at = {130, 110}});
    // Plays frames 1, 2, 3 and then 2 again, so the light swings back and forth instead of jumping
    // from 3 to 1.
    treasure->place(Sprite::create())
        ->runAction(act::forever(act::sequence(ui::flipbook("light_shop_confirm_{}.png", 3, 0.2f, 1),
                                               ui::flipbook("light_shop_confirm_{}.png", 1, 0.2f, 2))));
    // Four rays, 45 degrees apart, turn 15 degrees every 0.1 seconds, which is a full turn in 2.4
    // seconds.
    for (const float degrees : {0.f, 45.f, 90.f, 135.f}) {
        auto* ray = treasure->place(Sprite::create("light1_r1_c9.png"), {.scale = 1.2f});
        ray->setRotation(degrees);
        ray->runAction(act::forever(act::rotateBy(0.1f, 15)));
    }
    treasure->place(Sprite::create("gold1_r3_c7.png"));
}

// m_confirm takes precedence, and m_answer is used only when it is empty. The callback is posted
// before the box closes.
void ValidateBox::confirm() {
    if (m_confirm) {
        postKeeping(m_confirm, Vars::getInstance()->m_shareDp);
    } else {
        m_answer.post(this, 1);
    }
    close();
}

void ValidateBox::cancel() {
    // ResourceUsingForm is told of the refusal before the caller's callback is posted.
    ResourceUsingForm::getInstance()->whenUserClickCanel();
    if (m_cancel) {
        postKeeping(m_cancel, Vars::getInstance()->m_shareDp);
    } else {
        m_answer.post(this, 0);
    }
    close();
}

// There is no fallback to m_answer, because the boxes with a price button do not set it.
void ValidateBox::resourceConfirm() {
    postKeeping(m_confirm, Vars::getInstance()->m_shareDp);
    // Paying does not send the guide back to the start of its task.
    Vars::getInstance()->m_flagBeginner ? dismiss() : close();
}

// Going raiding counts as refusing to pay: the cancel callback is posted and the box closes before
// the maps open.
void ValidateBox::goToPVP() {
    cancel();
    ShowUtil::showCheckpointMaps(0);
}

// The close button does not post 0 to m_answer, and it posts m_cancel only for a BuildingOptUI
// target. A caller that must hear of every refusal cannot rely on those callbacks alone.
void ValidateBox::close(Node* /*closeButton*/) {
    ResourceUsingForm::getInstance()->whenUserClickCanel();
    // A building being placed cannot stay once its price is refused.
    if (dynamic_cast<BuildingOptUI*>(m_cancel.target())) m_cancel.post();
    close();
}

// The battle state is read on entering, not when the box is made, so the priority fits the scene
// in which the box appears. std::min only ever lowers the value: a box that already has a lower
// one keeps it.
void ValidateBox::onEnter() {
    MenuBase::onEnter();
    const bool inWar = MainScene::Instance()->m_troopsLayer->m_inWar;
    setTouchPriority(std::min(getTouchPriority(), inWar ? TouchPriority::kDialogInBattle : TouchPriority::kDialog));
}
