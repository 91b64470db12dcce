/*
 * Builds a tabbed window whose single scroll list is refilled from the subclass's cardsOf whenever
 * a tab is shown.
 */
#include "social/tasks/ListWindow.h"

#include "ui/Ui.h"

Node* ListWindow::card(float height) {
    return ui::slice("achievement_bg3.png", {kCardWidth, height});
}

void ListWindow::build(const std::vector<std::string>& captions, int openTab) {
    constexpr float kGap = 10;
    addBackground(CommponentGen::newBgImgNoHead(ui::kFullWindow.width, winSize().height / ui::scale()));
    addCloseButton(TouchPriority::kPanelButton);
    m_list = place(ScrollView::create({904, height() - 114}, ScrollView::Direction::Vertical), {.at = {28, 24}});
    // Reads m_list through this when called, so the list has to be placed before the first tab is
    // shown.
    const auto showTab = [this](int tab) { ui::fillList(m_list, cardsOf(tab), kGap); };
    place(TabBar::create(captions, showTab, {.mutex = this}), {.at = {60, height() - TabBar::kBelowTop}})
        ->select(openTab);
    if (openTab >= 0 && openTab < std::ssize(captions)) showTab(openTab);
}
