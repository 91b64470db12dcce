/*
 * Builds a row of equally wide tab buttons and keeps one of them chosen. A tap goes through
 * choose, which moves the choice with select and then calls the handler; calling select directly
 * repaints the tabs without the handler. create ends with select(0), so a new bar starts on its
 * first tab and the handler has not been called.
 */
#include "ui/TabBar.h"

#include "ui/Ui.h"

namespace {
constexpr Color kUnchosenCaption{84, 72, 58};
}

TabBar* TabBar::create(const std::vector<std::string>& captions, Handler onChoice) {
    return create(captions, std::move(onChoice), {});
}

TabBar* TabBar::create(const std::vector<std::string>& captions, Handler onChoice, const Options& options) {
    constexpr float kCaptionSize = 26;
    constexpr float kCaptionMargin = 28;
    auto* bar = make<TabBar>();
    bar->m_onChoice = std::move(onChoice);
    std::vector<StrokeLabel*> labels;
    for (const auto& caption : captions) labels.push_back(ui::label(caption, {.size = kCaptionSize, .stroke = 0}));
    // The tabs widen together for the longest caption, so that every caption reads at one size.
    float pitch = options.pitch;
    // A caption 180 wide needs 180 + 28 + 4 = 212, more than the default pitch of 170; the tabs
    // are then 208 wide with 4 between them.
    for (const auto* label : labels) pitch = std::max(pitch, label->width() + kCaptionMargin + 4);
    const Size size(pitch - 4, 62);
    for (auto* label : labels) {
        const int index = static_cast<int>(bar->m_tabs.size());
        auto* tab = ui::button(ui::slice("com_toggle_normal.png", size), {bar, [bar, index] { bar->choose(index); }},
                               {.priority = options.priority, .mutex = options.mutex});
        tab->setZoomOnTouchDown(false);
        tab->place(label, {.at = tab->centre() - Vec2(0, 4), .tag = ButtonTag::kLabel});
        bar->m_tabs.push_back(bar->place(tab, {.at = {pitch * (index + 0.5f), size.height / 2}}));
    }
    bar->setContentSize({pitch * captions.size(), size.height});
    bar->select(0);
    return bar;
}

void TabBar::select(int index) {
    m_selected = index;
    for (int i = 0; auto* tab : m_tabs) {
        const bool chosen = i++ == index;
        static_cast<NineSlice*>(tab->getBackground())
            ->setPicture(chosen ? "com_toggle_selected.png" : "com_toggle_normal.png");
        tab->getChildByTag(ButtonTag::kLabel)->setColor(chosen ? ui::kInk : kUnchosenCaption);
    }
}

// Tapping the chosen tab does nothing. select runs first so that the handler reads the new index
// from selected().
void TabBar::choose(int index) {
    if (index == m_selected) return;
    select(index);
    if (m_onChoice) m_onChoice(index);
}
