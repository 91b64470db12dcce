#include "scene/AlertPanel.h"

#include "ui/Ui.h"

Node* AlertPanel::addNotice(std::string_view title, float drop) {
    setOutSideTouchClose(false);
    addBackground(CommponentGen::newBackgroundImg(750, 540));
    addTitle(title);
    place(ui::picture("guiderGirl_panic.png"), {.at = {150, 236}, .z = 5});
    return place(ui::picture("attack_bg.png"), {.at = centre() + Vec2(125, -drop), .z = 2});
}
