/*
 * Draws a queue icon whose own size is a little larger than its frame, so that the stop mark can
 * stick out at the top right corner. The count label comes from a static method because Arm puts
 * the same label on its tiles.
 */
#include "army/ArmTrain.h"

#include "data/rules/Const.h"
#include "pub/ResourceManager.h"
#include "ui/Ui.h"

bool ArmTrain::init(int code) {
    m_code = code;
    const bool spell = Const::isSpellBullet(code);
    auto* frame =
        place(ui::picture(spell ? "common_spell_button1.png" : "com_button3.png"), {.anchor = Anchor::BottomLeft});
    ui::holding(
        frame,
        ui::fitted(ResourceManager::getSoldierLogo(code, spell ? LogoStyle::Training : LogoStyle::Normal), {94, 94}),
        {0, 1});
    m_count = addCountLabel(frame);
    auto* mark = ui::picture("com_stop.png");
    // A mark 40 wide makes the icon 10 wider than the frame, so three quarters of the mark's width
    // lie over the frame.
    setContentSize({frame->width() + mark->width() / 4, frame->height() + mark->height() / 4});
    place(mark, {.at = {width(), height()}, .anchor = Anchor::TopRight});
    return true;
}

StrokeLabel* ArmTrain::addCountLabel(Node* tile) {
    return tile->place(ui::digits("", {.size = 22, .color = {9, 65, 113}, .outline = kWhite}),
                       {.at = {10, tile->height() - 6}, .anchor = Anchor::TopLeft, .z = 2});
}

void ArmTrain::setCurrentNumber(int count) {
    // Unlike the count on an Arm, this one is not hidden at 0.
    m_count->setText(fmt::format("X{}", count));
}
