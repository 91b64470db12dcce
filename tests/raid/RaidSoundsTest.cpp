#include <set>
#include <string>

#include "engine/services/Audio.h"
#include "pub/AudioInfo.h"
#include "scene/BarrackResultLayer.h"
#include "support/game/RaidJourney.h"
#include "ui/MainUILayer.h"

namespace {

constexpr CPosition kWest{0, 20};

class RaidSounds : public RaidJourney {
protected:
    RaidSounds() {
        server.generateTown(kPlayer, 5);
        server.patch(kPlayer, R"({"silver": 3000, "food": 1000, "troops": {"21000": 30, "22000": 8}})");
    }

    // The engine remembers only the latest effects, so they are gathered after every step.
    void afterStep() override {
        RaidJourney::afterStep();
        m_heard.insert(Audio::recentEffects().begin(), Audio::recentEffects().end());
    }

    bool heard(const std::string& sound) const { return m_heard.contains(sound); }

    std::set<std::string> m_heard;
};

// Each stage of a raid has its own music, and the fight is heard: the troops that land, their blows and the result.
TEST_F(RaidSounds, TheMarchTheBattleAndTheVictoryAreHeard) {
    logIn();
    EXPECT_EQ(Audio::currentMusic(), Sound::kTownMusic);
    server.arrangeOpponent(account(), "computer10");
    tap(scene().mainUI()->getButton(HudTag::kWar));
    tapKey("pve.challengeLabel");
    EXPECT_EQ(Audio::currentMusic(), Sound::kBattleLoadingMusic);
    waitForBattlefield();
    EXPECT_EQ(Audio::currentMusic(), Sound::kBattleMusic);

    const CPosition cell = freeCellTowards(kWest);
    deploy(Code::ShockMachine, cell.column, cell.row, 8);
    deploy(Code::Knifer, cell.column, cell.row, 30);
    EXPECT_TRUE(heard(Sound::kDeploy));
    const BarrackResultLayer::Outcome outcome = waitForResult()->outcome();
    ASSERT_GT(outcome.stars, 0);
    for (const char* sound : {Sound::kKniferAttack, Sound::kShockMachineAttack, Sound::kStar, Sound::kVictory})
        EXPECT_TRUE(heard(sound)) << sound;
    EXPECT_FALSE(heard(Sound::kDefeat));

    goHome();
    EXPECT_EQ(Audio::currentMusic(), Sound::kTownMusic);
}

}  // namespace
