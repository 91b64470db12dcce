/*
 * Lays out the window's fixed parts and answers the recess, so that a subclass can put its own
 * rules inside.
 */
#include "modes/RulesWindow.h"

#include "ui/Ui.h"

NineSlice* RulesWindow::addFrame(Callback back) {
    addWindow(ui::kFullWindow, tr("Ranking.gloryDescribe"));
    place(ui::button("com_back.png", std::move(back)), {.at = {65, 597}});
    place(ui::picture("guiderGirl.png"), {.at = {150, 350}, .anchor = Anchor::Bottom, .scale = 0.47f});
    return place(ui::slice("rank-WSRY-guize-bg.png", {912, 330}), {.at = {480, 187}});
}
