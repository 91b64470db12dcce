/*
 * Builds the modal network prompt and carries out its answers. The texts and callbacks are stored
 * first, then a pending error may replace the message, and only after that are the labels and
 * buttons made. A confirm callback from the caller takes the place of the default action; without
 * one, the title and message are compared with known texts to choose it, so these texts steer
 * behaviour as well as being shown.
 */
#include "net/NetPromptBox.h"

#include "data/Vars.h"
#include "net/NotificationLayer.h"
#include "pub/OCBridge.h"
#include "ui/Ui.h"

namespace {

constexpr Size kBoxSize{570, 360};
// Sent by the login service, in these words whatever the player's language.
constexpr std::string_view kMaintenanceMessage = "服务器正在维护中,请稍等";

}  // namespace

NetPromptBox* NetPromptBox::create(std::string title, std::string message, Callback onConfirm) {
    return make<NetPromptBox>(std::move(title), std::move(message), false, std::move(onConfirm), Callback());
}

NetPromptBox* NetPromptBox::createWithTwoButtons(std::string title, std::string message, Callback onConfirm,
                                                 Callback onCancel) {
    return make<NetPromptBox>(std::move(title), std::move(message), true, std::move(onConfirm), std::move(onCancel));
}

bool NetPromptBox::init(std::string title, std::string message, bool twoButtons, Callback onConfirm,
                        Callback onCancel) {
    m_title = std::move(title);
    m_message = std::move(message);
    m_twoButtons = twoButtons;
    m_onConfirm = std::move(onConfirm);
    m_onCancel = std::move(onCancel);
    // Has to come before the labels are made, as they copy the message into the box.
    takePendingError();

    setContentSize(kBoxSize);
    const float middle = centre().x;
    place(CommponentGen::newBackgroundImg(width(), height()), {.at = centre()});
    place(ui::label(m_title, {.size = 35, .stroke = 3, .maxWidth = 480}), {.at = {middle, height() - 50}});
    place(ui::label(m_message, {.size = 24, .box = {500, 124}}), {.at = {middle, height() - 160}});
    // A single button sits in the middle. With two, the centres are 180 apart, which leaves a gap
    // of 40 between buttons 140 wide.
    addButton("btn.confirm", twoButtons ? middle + 90 : middle, &NetPromptBox::confirm);
    if (twoButtons) addButton("btn.cancel", middle - 90, &NetPromptBox::cancel);
    listenToTouch(TouchPriority::kNetPrompt);
    return true;
}

void NetPromptBox::takePendingError() {
    Vars* vars = Vars::getInstance();
    // Read and cleared in one step, so the next box does not show the same error again.
    const int errorId = std::exchange(vars->m_head.m_errorId, ErrorId::None);
    Log::write("Vars::getInstance()->m_head.m_errorId is {}", errorId);
    // The ban text is used only if the last reply was the one to a login; otherwise the id goes
    // through the general branch.
    if (errorId == ErrorId::Banned && vars->m_head.m_msgId == static_cast<int>(Reply::Login)) {
        m_message = tr("network.banned", vars->m_banEndText, vars->m_banReason);
    } else if (!ErrorId::text(errorId).empty()) {
        // An id of -12 gives the key "network.error.12". An id without a text leaves the caller's
        // message as it is.
        m_message = tr(fmt::format("network.error.{}", -errorId));
    }
}

void NetPromptBox::addButton(std::string_view captionKey, float x, void (NetPromptBox::*action)()) {
    const ButtonColor color = action == &NetPromptBox::cancel ? ButtonColor::Red : ButtonColor::Green;
    const Callback answer{this, [this, action] {
                              Director::get().holdTouchesAfterAnswer();
                              (this->*action)();
                          }};
    place(ui::textButton(tr(captionKey), answer,
                         {.size = {140, 70}, .color = color, .priority = TouchPriority::kNetPromptButton}),
          {.at = {x, 100}});
}

// Compares translated text, so a caller must build the title from this same key for the box to
// count as a version prompt.
bool NetPromptBox::isVersionUpdate() const {
    return m_title == tr("network.versionUpdate");
}

bool NetPromptBox::asksForServerList() const {
    // The message is judged as it stands after takePendingError, so an error text put in its place
    // decides here.
    return m_message == kMaintenanceMessage || m_message == tr("network.promptMessageServer");
}

void NetPromptBox::confirm() {
    close();
    // A caller's callback replaces all the defaults below, even for a version prompt.
    if (m_onConfirm) return m_onConfirm.post();
    if (isVersionUpdate()) {
        OCBridge::goToUpVersion();
        if (m_twoButtons) Director::get().end();
    } else if (m_twoButtons) {
        // With two buttons, no callback and no version title, confirming merely closes the box.
        return;
    } else if (asksForServerList()) {
        Log::line("进入clickedButtonAtIndex");
        NotificationLayer::getInstance()->getServerInfo();
    } else {
        NotificationLayer::getInstance()->reStartProgram();
    }
}

void NetPromptBox::cancel() {
    if (m_onCancel) m_onCancel.post();
    // Unlike in confirm, a callback does not end the method: turning down an update is noted in
    // any case.
    if (isVersionUpdate()) Vars::getInstance()->m_versionChecked = true;
    close();
}
