#include "ui/NetLoading.h"

#include "ui/Ui.h"

namespace {
// Most replies come sooner, and then the sign is never seen.
constexpr float kQuietSeconds = 1;
constexpr int kLoops = 14;
}  // namespace

bool NetLoading::init() {
    setContentSize(ui::kFullWindow);
    place(Sprite::create(), {.at = {480, 340}})
        ->runAction(act::sequence(act::delay(kQuietSeconds),
                                  act::repeat(ui::flipbook("net_loading_{}.png", 3, 0.2f), kLoops),
                                  act::call({this, &NetLoading::closePanel})));
    auto* caption = place(ui::label(tr("net.waiting"), {.size = 20}), {.at = {484, 272}});
    caption->setVisible(false);
    caption->runAction(act::sequence(act::delay(kQuietSeconds), act::show()));
    return true;
}

void NetLoading::closePanel() {
    unlock();
    dismiss();
}

void NetLoading::onEnter() {
    MenuBase::onEnter();
    m_holdsLock = true;
    ui::lockScreen(true);
}

// Opening another panel may remove this one without closePanel.
void NetLoading::onExit() {
    unlock();
}

void NetLoading::unlock() {
    if (std::exchange(m_holdsLock, false)) ui::lockScreen(false);
}
