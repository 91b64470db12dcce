#include <climits>
#include <cstdlib>
#include <random>

#include "engine/draw/Renderer.h"
#include "engine/widgets/TextField.h"
#include "net/NetPromptBox.h"
#include "pub/Tags.h"
#include "scene/LogicThread.h"
#include "scene/Navigator.h"
#include "scene/TopLayer.h"
#include "support/game/Journey.h"
#include "units/AIFactory.h"
#include "units/Building.h"
#include "units/BuildingOptUI.h"

namespace {

int setting(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : fallback;
}

// Plays at random: WT_INPUTS inputs from the seed WT_SEED. Besides what the sanitizers see, it fails when the server
// refuses the client, when the screen stops answering, and when a fresh login shows something else than the client had.
class Monkey : public Journey {
protected:
    Monkey() : Journey({.seed = static_cast<uint64_t>(seed()), .rivals = true}) { Random::seed(seed()); }

    static int seed() { return setting("WT_SEED", 1); }

    void play(const std::string& account) {
        constexpr int kInputsBetweenLogins = 400;
        fmt::print("WT_SEED={}\n", seed());
        logIn(account);
        for (int input = 1, nextLogin = kInputsBetweenLogins; input <= setting("WT_INPUTS", 2500); ++input) {
            SCOPED_TRACE(fmt::format("WT_SEED={}, input {}", seed(), input));
            act();
            if (input % 20 == 0) recordFrame();
            checkScreen();
            if (input >= nextLogin && isAtHome()) {
                compareWithServer();
                nextLogin = input + kInputsBetweenLogins;
            }
            if (HasFailure()) return saveShot("monkey");
        }
    }

private:
    int below(size_t count) { return static_cast<int>(m_chance() % count); }
    Vec2 anywhere() { return {below(winSize().width), below(winSize().height)}; }

    std::vector<Node*> controls() {
        return findAll([](Node* node) {
            const bool isControl = dynamic_cast<Button*>(node) || dynamic_cast<MenuItem*>(node);
            return isControl && Rect({}, winSize()).contains(centreOf(node));
        });
    }

    // The controls drawn last are on top, where a touch is likeliest to reach them.
    Vec2 someControl() {
        const std::vector<Node*> all = controls();
        if (all.empty()) return anywhere();
        return centreOf(all[std::max(below(all.size()), below(all.size()))]);
    }

    Vec2 someBuilding() {
        const auto inView = findAll([](Node* node) {
            return dynamic_cast<Building*>(node) && Rect({}, winSize()).contains(node->convertToWorldSpace({}));
        });
        return inView.empty() ? anywhere() : inView[below(inView.size())]->convertToWorldSpace({});
    }

    void act() {
        if (Director::get().getOverlay()->getChildrenCount() > 0) return answerSystemDialog();
        if (TextField::focused() && below(2)) return type(kTypings[below(std::size(kTypings))]);
        const int roll = below(1000);
        if (roll < 520) return tap(someControl());
        if (roll < 640) return tap(someBuilding());
        if (roll < 790) return tap(anywhere());
        if (roll < 840) return drag(anywhere(), anywhere(), 0.1f);
        if (roll < 865) return drag(someBuilding(), anywhere(), 0.1f);
        if (roll < 890) return hold(below(2) ? someControl() : anywhere(), 0.9f);
        if (roll < 900) return pinch(anywhere(), below(2) ? 0.7f : 1.3f);
        if (roll < 910) return tapTwoAtOnce();
        if (roll < 920) return pressBack();
        if (roll < 995) return advance(0.8f);
        if (roll < 999) return skipSeconds(below(120));
        jumpClock(below(8 * 3600));
    }

    void tapTwoAtOnce() {
        touchDown(someControl(), 1);
        tap(someControl());
        touchUp(1);
    }

    // Payments go through, but the game is never left.
    void answerSystemDialog() {
        const auto choices =
            findAll([](Node* node) { return dynamic_cast<Button*>(node); }, Director::get().getOverlay());
        const bool isPayment = findText("支付") || findText("Payment");
        tap(isPayment ? choices[below(choices.size())] : choices.back());
    }

    static void recordFrame() {
        Renderer renderer;
        renderer.begin(winSize());
        Director::get().draw(renderer);
    }

    void checkScreen() {
        constexpr int kPatience = 2000;  // inputs; enough to sit out a whole battle
        ASSERT_FALSE(find<NetPromptBox>()) << shownTexts();
        const std::vector<Node*> now = controls();
        m_unchangedFor = std::exchange(m_lastControls, now) == now ? m_unchangedFor + 1 : 0;
        ASSERT_LT(m_unchangedFor, kPatience) << "the screen is locked: " << shownTexts();
    }

    static bool isAtHome() {
        return vars().m_inGame && LogicThread::getInstance()->isEnabled() && !troops().m_inWar &&
               AIFactory::getInstance()->getWarType() == WarType::Home &&
               !TopLayer::get()->getChildByTag(TopTag::kBattleLoading) &&
               Director::get().getOverlay()->getChildrenCount() == 0;
    }

    // A login takes game time, so what changes by itself meanwhile is left out: jobs about to end are waited for,
    // and neither the army's queues nor the obstacles that grow back are compared. While the guide runs, a login
    // ends every job, so the guide's short ones are waited for and a longer one puts the comparison off.
    void compareWithServer() {
        constexpr int kLoginSeconds = 20;
        constexpr int kGuideJobSeconds = 600;
        const int soon = vars().m_flagBeginner ? kGuideJobSeconds : kLoginSeconds;
        const auto endsWithin = [](int seconds) {
            return [seconds](const Building* each) {
                return each->getUpgradeFinishedTime() > 0 && each->getUpgradeFinishedTime() < seconds;
            };
        };
        do skipSeconds(kLoginSeconds);
        while (std::ranges::any_of(troops().getChildrenBuilding(), endsWithin(soon)));
        const auto isInHand = [](const Building* each) { return each->getOptUI()->isVisible(); };
        const bool loginEndsJobs =
            vars().m_flagBeginner && std::ranges::any_of(troops().getChildrenBuilding(), endsWithin(INT_MAX));
        if (!isAtHome() || Navigator::hasValidateBoxing() || loginEndsJobs ||
            std::ranges::any_of(troops().getChildrenBuilding(), isInHand))
            return;
        expectSameAfterLogin({"troops ", "research ", "building 14"});
    }

    static constexpr const char* kTypings[] = {"关羽", "abc",  " ",      "\b",       "\b\b\b",
                                               "\n",   "%s%n", "<font>", "#value1#", "😀"};

    std::mt19937 m_chance{static_cast<unsigned>(seed())};
    std::vector<Node*> m_lastControls;
    int m_unchangedFor = 0;
};

TEST_F(Monkey, PlaysANewAccount) {
    play(kNewcomer);
}

TEST_F(Monkey, PlaysAYoungTown) {
    play(kPlayer);
}

TEST_F(Monkey, PlaysTheVeteran) {
    play(kVeteran);
}

}  // namespace
