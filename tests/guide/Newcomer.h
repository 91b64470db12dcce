/*
 * Plays the guide by looking at the screen and doing what it asks. playUntil is the loop: it tests
 * the goal, lets makeMove act on whatever is showing, waits briefly and starts again; playToTask
 * and playToTheEnd only supply goals. With m_pictures set, the loop also keeps a screenshot of
 * each new sight.
 */
#pragma once

#include "scene/BattleLoading.h"
#include "scene/FightingInterface.h"
#include "scene/FightingItem.h"
#include "scene/FightingSelectedBox.h"
#include "social/CartoonStartLayer.h"
#include "social/NewBuildingShowLayer.h"
#include "social/NewGuideTouchHandle.h"
#include "social/RenameBox.h"
#include "social/TallHallRenameLayer.h"
#include "support/game/RaidJourney.h"
#include "ui/MainUILayer.h"
#include "units/GuideTask.h"

// A new player who knows nothing of the game, and taps only what the screen asks for.
class Newcomer : public RaidJourney {
public:
    Newcomer() : RaidJourney({.prompts = true}) {}

    static int task() { return vars().m_currentTask; }

    // The goal is tested before the first move, so nothing is tapped if it already holds. Giving
    // up throws, with the texts on the screen in the message.
    void playUntil(std::string_view what, const std::function<bool()>& reached) {
        constexpr int kPatience = 300;  // moves within one task
        for (int moves = 0, lastTask = task(); !reached(); ++moves) {
            // Patience is counted per task: when the task changes, the count starts again, so a
            // long guide does not run out of moves while it advances.
            if (std::exchange(lastTask, task()) != task()) moves = 0;
            if (moves > kPatience) {
                saveShot("stuck");
                throw std::runtime_error(fmt::format("stuck before {} in task {}, step {}; the screen shows: {}", what,
                                                     task(), vars().m_currentStep, shownTexts()));
            }
            makeMove();
            // A player looks before the next tap.
            if (!waitUntil(reached, 0.7f) && m_pictures) takePicture();
        }
    }
    // Also returns at once when the task has been passed; a caller that cares has to compare
    // task() itself.
    void playToTask(int wanted) {
        playUntil(fmt::format("task {}", wanted), [wanted] { return task() >= wanted; });
    }
    void playToTheEnd() {
        // The cleared flag alone is too early: the last pointer must be on the screen too.
        playUntil("the end of the guide", [this] { return !vars().m_flagBeginner && find<NewGuideTouchHandle>(); });
        advance(0.5f);
    }

    // Where a finger goes: on the glove's fingertip, or a little beyond the arrow's point.
    static Vec2 aimOf(const Node* pointer) {
        // A pointer without width is aimed at by its origin. One that is 60 wide gives (30, -24),
        // the middle of its width and 24 below its lower edge.
        return pointer->convertToWorldSpace(pointer->width() == 0 ? Vec2() : Vec2(pointer->width() / 2, -24));
    }

    bool m_pictures = false;

private:
    // Makes at most one gesture, and none if the screen asks for nothing. The order of the checks
    // is that of what covers what: story, speech and naming come before the battle and the
    // pointer.
    void makeMove() {
        if (find<CartoonStartLayer>()) return tap(winSize().centre());
        if (auto* scene = find<NewBuildingShowLayer>()) {
            Node* button = find<Button>(scene);
            return button ? tap(button) : tap(winSize().centre());
        }
        if (find<TallHallRenameLayer>()) {
            // Accepts the name that the box offers. Without the button there is nothing to do but
            // wait.
            if (Node* accept = findText(tr("palaceRename.acceptDecree"))) tap(accept);
            return;
        }
        if (BattleLoading::current() || !scene().isEnterActionDone()) return;
        const Node* glove = vars().m_guider;
        if (troops().m_inWar && glove && glove->getTag() == GloveTag::kOnField) return deployAt(aimOf(glove));
        const Node* pointer = find<NewGuideTouchHandle>();
        // A pointer may aim outside the window; it is left alone until it is within reach.
        if (pointer && Rect({}, winSize()).contains(aimOf(pointer))) tap(aimOf(pointer));
    }

    // The glove shows the spot for the first troops; the others follow them.
    void deployAt(Vec2 spot) {
        // Takes more than one move: the first selects the foremost troop, and a later one holds
        // the finger on the spot.
        const auto bubbles = scene().fightingInterface()->troopBar()->items();
        if (bubbles.empty()) return;
        if (!bubbles.front()->isShown()) return;
        if (!bubbles.front()->getSelected()) return tap(bubbles.front());
        hold(spot, 1.5f);
    }

    // One for each new sight.
    void takePicture() {
        // Texts count only while a speech is open, so changing labels elsewhere make no new sight.
        // Only the previous sight is remembered, so one that returns later is taken again.
        const Node* story = find<NewBuildingShowLayer>();
        const std::string sight =
            fmt::format("{}-{} {} {} {} {}", task(), vars().m_currentStep, story ? shownTexts() : "",
                        !find<NewGuideTouchHandle>(), !find<RenameBox>(), troops().m_inWar);
        if (std::exchange(m_lastSight, sight) == sight) return;
        saveShot(fmt::format("guide-{:03}-{}-{}", ++m_pictureCount, task(), vars().m_currentStep));
    }

    std::string m_lastSight;
    int m_pictureCount = 0;
};
