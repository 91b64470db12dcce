/*
 * Builds a page for each VIP level and lays the pages side by side in a strip that scrolls
 * sideways. The back button opens a newly created VipPanel.
 */
#include "social/VipDescribe.h"

#include "data/tables/VIPInfo.h"
#include "pub/AudioUtils.h"
#include "social/VipPanel.h"
#include "social/VipWidgets.h"
#include "ui/Ui.h"

namespace {

// The list starts 44 from the left and is 420 wide, which leaves 36 free at the right of the 500.
Node* levelPage(int level) {
    Node* page = ui::slice("vip_viewPanel.png", {500, 450});
    page->place(vipUi::sign(level), {.at = {page->width() / 2, page->height() - 70}, .scale = 0.7f});
    page->place(vipUi::privileges("vip.detail", level, 420, 38),
                {.at = {44, page->height() - 135}, .anchor = Anchor::TopLeft});
    return page;
}

// The button that calls this is created silent, so the closing sound is played here.
void backToStatus() {
    AudioUtils::playSound(Sound::kClose);
    Navigator::show(VipPanel::create(), true, Opening::Still);
}

}  // namespace

bool VipDescribe::init() {
    addBackground(CommponentGen::newBackgroundImg(ui::kFullWindow.width, ui::kFullWindow.height));
    addTitle("VIP " + tr("vip.special"));
    place(ui::button("com_back.png", Callback::unbound([] { backToStatus(); }),
                     {.priority = TouchPriority::kPanelButton, .silent = true}),
          {.at = {75, height() - 43}});
    std::vector<Node*> pages;
    // Level 0 gets no page; the highest level does.
    for (int level = 1; level <= VIPInfo::kMaxLevel; ++level) pages.push_back(levelPage(level));
    auto* strip = place(ScrollView::create({900, 450}, ScrollView::Direction::Horizontal), {.at = {30, 66}});
    strip->setTouchPriority(TouchPriority::kPanelButton);
    ui::fillList(strip, pages, 20);
    return true;
}
