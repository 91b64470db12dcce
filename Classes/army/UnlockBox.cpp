/*
 * Makes a speech bubble that offers one level of a soldier or spell for sale, and plays the
 * breaking of a lock on a tile. The bubble reports a purchase only through the callback handed to
 * init. Noting the unlock and playing the animation are static steps that need no bubble, so the
 * caller decides when they follow.
 */
#include "army/UnlockBox.h"

#include "army/Arm.h"
#include "data/tables/Infos.h"
#include "data/tables/UnitRow.h"
#include "net/DataInteraction.h"
#include "net/Database.h"
#include "ui/Ui.h"
#include "units/EffectUtil.h"

namespace {

constexpr float kTailHeight = 14;
constexpr int kShowZ = 20;
constexpr int kIdsPerChapter = 1000;

// The halves meet at 0.5, where backIn has reached 1 and backOut starts from 0, so the movement
// does not jump in the middle.
float backInOut(float t) {
    return t < 0.5f ? ease::backIn(2 * t) / 2 : 0.5f + ease::backOut(2 * t - 1) / 2;
}

// The lock stays hidden for the first second, while the flyer travels. The tilt to -30 degrees
// lets the swings of 60 run between -30 and 30. Two swings take 1.4 s, which together with the
// effect and the 0.5 s fade has to fit into the flyer's stop of 2.5 s.
Action breakLock() {
    const Action shake = act::sequence(act::rotateBy(0.35f, 60), act::rotateBy(0.35f, -60));
    return act::sequence(act::hide(), act::delay(1), act::show(), act::rotateBy(0.01f, -30), act::repeat(shake, 2),
                         act::rotateTo(0, 0), EffectUtil::barractResultSuoEffect());
}

}  // namespace

bool UnlockBox::init(int code, int level, bool below, Callback onBuy) {
    auto* bubble = ui::picture("camp_up.png");
    setContentSize(bubble->getContentSize());
    place(bubble, {.at = centre()})->setScaleY(below ? -1 : 1);
    const UnitRow row = unitRow(code, level);
    const auto& stages = *infos().pveCheckpointsInfo;
    // With no such stage in the table the box still counts as made, but shows the bare bubble.
    if (!stages.isPveCheckpointsDataExist(row.unlockStage)) return true;

    // Only the picture is flipped, so the texts stay upright. They are placed from the lower edge
    // of the bubble's body, which lies above the tail unless the tail is on top.
    const Vec2 foot(width() / 2, below ? 0 : kTailHeight);
    place(ui::label(tr("lab.qjb.stage2", stages.getChapterIdById(row.unlockStage) / kIdsPerChapter,
                       stageName(stages.getPveCheckpointsData(row.unlockStage))),
                    {.size = 22, .stroke = 0, .box = {176, 80}}),
          {.at = foot + Vec2(0, 136)});
    place(ui::label(tr("solider.passNow"), {.size = 20, .color = {241, 142, 86}, .stroke = 0, .maxWidth = 176}),
          {.at = foot + Vec2(0, 82)});
    place(ui::priceButton(row.unlock.amount, ResourceType::Yuanbao, std::move(onBuy), {.size = {130, 52}}),
          {.at = foot + Vec2(0, 40)});
    return true;
}

void UnlockBox::recordUnlock(int code, int level) {
    DataInteraction::getInstance()->requestUnlockSoldierSpell(code, level);
    // The list is changed right after the request, without looking at an answer. A code that has
    // no entry changes nothing here.
    for (auto& research : Database::getInstance()->soldierSpellLevels) {
        if (research.code == code) research.unlockedLevel = level;
    }
}

void UnlockBox::animate4Free(Node* window, Node* entry, int code, Callback whenDone) {
    ui::lockScreen(true);
    const Vec2 home = window->convertToNodeSpace(entry->worldBox().centre());
    Node* flyer = window->place(Node::create(), {.at = home, .z = kShowZ});
    flyer->place(make<Arm>(code, false, nullptr));
    // Lies over the coloured copy and hides it until the lock has broken.
    Node* greyCopy = flyer->place(make<Arm>(code, true, nullptr));
    flyer->place(ui::picture("camp_r3_c4.png"))
        ->runAction(
            act::sequence(breakLock(), act::call([greyCopy] { greyCopy->setVisible(false); }), act::fadeOut(0.5f)));
    // The screen is released before the callback runs. The flyer removes itself last, because it
    // carries this very sequence.
    flyer->runAction(
        act::sequence(act::eased(act::together(act::moveTo(1, window->centre()), act::scaleBy(1, 1.5f)), backInOut),
                      act::delay(2.5f), act::together(act::moveTo(0.8f, home), act::scaleTo(0.8f, 1)),
                      act::call([] { ui::lockScreen(false); }), act::call(std::move(whenDone)), act::removeSelf()));
}
