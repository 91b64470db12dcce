/*
 * Lays out a drawer as high as the window, with a caption, the chat view and an arrow that closes
 * it.
 */
#include "social/ChatPanel.h"

#include "social/chat/PubChatView.h"
#include "ui/Ui.h"

namespace {
constexpr float kDrawerWidth = 850;
}

bool ChatPanel::init() {
    setContentSize(winSize());
    // The opener scales this panel by ui::scale(), so the drawer's height is divided by it first:
    // at scale 2, a window 640 high needs a drawer of 320.
    const float top = height() / ui::scale();
    Node* drawer =
        place(ui::slice("chat_bg.png", {kDrawerWidth, top}), {.at = {0, height() / 2}, .anchor = Anchor::Left});
    drawer->place(ui::holding(ui::picture("chat_tab.png"),
                              ui::label(tr("chat.pubchat"), {.color = ui::kInk, .stroke = 0, .maxWidth = 140})),
                  {.at = {115, top - 49}});
    m_view = drawer->place(make<PubChatView>(Size{kDrawerWidth, top - 90}));

    Node* arrow = ui::picture("chat_arrow_01.png");
    arrow->setScaleX(-1);
    drawer->place(
        ui::button(ui::holding(ui::picture("chat_arrow_btn.png"), arrow), {this, &ChatPanel::close}, {.silent = true}),
        {.at = {kDrawerWidth + 23, top / 2 + 20}});
    return true;
}

void ChatPanel::updatePubChatData() {
    m_view->setData();
}

void ChatPanel::close() {
    runAction(act::moveBy(0.2f, {-4 * kDrawerWidth, 0}));
    MenuBase::close();
}
