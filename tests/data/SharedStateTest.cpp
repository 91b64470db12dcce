/*
 * Exercises helpers that lean on process-wide state: the Vars singleton, the settings, the loaded
 * tables, the AI factory and the audio lists. Time comes from a clock the tests move by hand, so
 * expiry, refills and pauses can be checked to the millisecond. Tests that read table values call
 * infos().load() first.
 */
#include <gmock/gmock.h>

#include "data/Vars.h"
#include "data/rules/Conf.h"
#include "data/rules/Const.h"
#include "data/tables/Infos.h"
#include "engine/base/Utf8.h"
#include "engine/draw/Label.h"
#include "engine/services/Audio.h"
#include "engine/services/Settings.h"
#include "net/Database.h"
#include "net/UDIDUtil.h"
#include "pub/AudioUtils.h"
#include "pub/Util.h"
#include "support/driver/Driver.h"
#include "units/AIFactory.h"

using testing::ElementsAre;

class SharedState : public Driver {
protected:
    // The clock counts in microseconds. The 64-bit factor keeps the product from overflowing,
    // which a plain int would do beyond about 36 minutes.
    static void pass(int milliseconds) { Clock::advance(milliseconds * int64_t{1000}); }

    Vars& vars = *Vars::getInstance();
};

TEST_F(SharedState, TheInterfaceSnapsToWholeScales) {
    // The factors fit the smaller of width/960 and height/640, with a small excess over a whole
    // number dropped: 1280x720 gives 1.125 and becomes 1, 2048x1536 gives 2.13 and becomes 2,
    // while 1.6875 stays.
    const std::pair<Size, float> cases[] = {
        {{960, 640}, 1}, {{1280, 720}, 1}, {{1920, 1080}, 1.6875f}, {{2048, 1536}, 2}, {{800, 480}, 0.75f}};
    for (const auto& [window, factor] : cases) EXPECT_EQ(Vars::screenFactorFor(window), factor) << window.width;
}

TEST_F(SharedState, LocalIdsNeverRepeat) {
    vars.m_allocIdPrefix = 7;
    // The second fills the high 32 bits, the counter the next 16 and the prefix the low 16.
    const auto id = [](uint64_t second, uint64_t counter) { return second << 32 | counter << 16 | 7; };
    EXPECT_EQ(vars.allocId(), id(kStartTime, 1));
    for (int i = 2; i < 0xFFFE; ++i) vars.allocId();
    EXPECT_EQ(vars.allocId(), id(kStartTime, 0xFFFE));
    // Counter 0xFFFE is the last for a second, so the next id borrows the following second and
    // starts again at 1.
    EXPECT_EQ(vars.allocId(), id(kStartTime + 1, 1));
    pass(1000);
    // The clock has now reached the borrowed second. The counter goes on to 2, since restarting at
    // 1 would repeat an id already given out.
    EXPECT_EQ(vars.allocId(), id(kStartTime + 1, 2));
}

TEST_F(SharedState, ClickGuardsRunOut) {
    vars.lockClick();
    // The lock holds for 8000 ms: one millisecond short it is still on.
    pass(7999);
    EXPECT_TRUE(vars.isLockClick());
    pass(1);
    EXPECT_FALSE(vars.isLockClick());

    EXPECT_FALSE(Util::isFastDoubleClick(0.5f));
    pass(400);
    EXPECT_TRUE(Util::isFastDoubleClick(0.5f));
    pass(200);
    // This click comes 200 ms after the last but 600 ms after the first. The half second runs from
    // the first, so a fast click does not extend it.
    EXPECT_FALSE(Util::isFastDoubleClick(0.5f));
}

TEST_F(SharedState, TheDeviceKeepsItsNumber) {
    const std::string first = UDIDUtil::getOpenUDID();
    pass(5000);
    // Moving the clock and reading the settings again would expose a number made afresh or held
    // only in memory.
    Settings::reload();
    EXPECT_EQ(UDIDUtil::getOpenUDID(), first);
    EXPECT_THAT(first, testing::MatchesRegex("User[0-9]+"));
}

TEST_F(SharedState, CellsAndPointsConvertBothWays) {
    EXPECT_EQ(Util::colRow2Point(0, 0, 3), Vec2(0, 1259.5));
    // Each column moves the point 42 to the right, so column 40 lies at 1680.
    EXPECT_EQ(Util::colRow2Point(40, 0, 2), Vec2(1680, 31));
    for (int cell = 0; cell < Grid::kSize * Grid::kSize; ++cell) {
        const CPosition expected{cell % Grid::kSize, cell / Grid::kSize};
        for (const int size : {1, 2})
            ASSERT_EQ(Util::cellAt(Util::colRow2Point(expected.column, expected.row, size)), expected);
    }

    // A single cell has its centre at 42,31.5. Its right corner at 84 belongs to it and its left
    // corner at 0 does not.
    const std::pair<Vec2, bool> hits[] = {{{42, 31.5}, true}, {{0, 0}, false},  {{84, 31.5}, true},
                                          {{0, 31.5}, false}, {{33, 62}, true}, {{80, 60}, false}};
    for (const auto& [point, hit] : hits)
        EXPECT_EQ(Util::diamondContainsPoint(point, 1), hit) << point.x << "," << point.y;
}

TEST_F(SharedState, FacingsRunClockwiseAndEqualPointsHaveNone) {
    const std::pair<Vec2, float> cases[] = {{{10, 10}, 45},    {{10, 0}, 90},    {{10, -10}, 135},
                                            {{-10, -10}, 225}, {{-10, 10}, 315}, {{0, 10}, 360}};
    for (const auto& [to, degrees] : cases) {
        EXPECT_NEAR(Util::radian2(0, 0, to.x, to.y), degrees, 1e-3);
        // radian takes y growing downwards, hence the changed sign. Both functions return degrees
        // despite their names, and straight up is 360, not 0.
        EXPECT_NEAR(Util::radian(0, 0, to.x, -to.y), degrees, 1e-3);
    }
    // NaN equals nothing, itself included, so a caller has to test for it with isnan.
    EXPECT_TRUE(std::isnan(Util::radian2(3, 4, 3, 4)));
}

TEST_F(SharedState, ACutPictureKeepsItsPlaceOnTheCanvas) {
    // The offset runs from the canvas centre to the centre of the cut, with y turned upwards: 100
    // + 20 - 256 = -136 and 256 - (50 + 10) = 196.
    const Util::ImageCut cut = Util::cutImagePointParamGen(512, "100,50,40,20");
    EXPECT_EQ(cut.offset, Vec2(-136, 196));
    EXPECT_EQ(cut.rect, Rect(0, 0, 40, 20));
    EXPECT_EQ(Util::makeSpFrame("no-such-picture.png"), nullptr);
}

TEST_F(SharedState, StaminaRefillsUntilItsFullTime) {
    infos().load();
    const int secondsPerPoint = 60 * infos().vrlConst->getConstValue("perPhysicalAdd");
    PlayerDto& player = playerDto();
    player.m_physicalPowerTime = kStartTime + 5 * secondsPerPoint;
    Util::setPlayerSPP();
    // Five points are still to come, and the one in progress is held back as well: 120 - 5 - 1 =
    // 114.
    EXPECT_EQ(player.m_physicalPower, 114);

    jumpClock(5 * secondsPerPoint);
    Util::setPlayerSPP();
    EXPECT_EQ(player.m_physicalPower, 120);
    EXPECT_EQ(player.m_physicalPowerTime, 0);
}

TEST_F(SharedState, AnEliteStageOwesADropWhenItsFightsRunOut) {
    const auto owes = [](int stage, int fights, int drops) {
        return Util::isGetFrag({.stageId = stage, .challengeCount = fights, .dailyCount = drops});
    };
    // A drop is owed from stage 75000 upwards, once three fights are used and no drop has been
    // given that day.
    EXPECT_FALSE(owes(75000, 2, 0));
    EXPECT_TRUE(owes(75000, 3, 0));
    EXPECT_FALSE(owes(75000, 3, 1));
    EXPECT_FALSE(owes(74999, 3, 0));

    Database::getInstance()->pveServerDatas[75000].dailyCount = 1;
    Util::setStagesDrop(75000);
    // The second figure is dailyCount raised by one, from 1 to 2.
    EXPECT_EQ(Settings::getString("stages75000"), "160,2");
}

TEST_F(SharedState, ATalentRaisesOnlyItsOwnFigures) {
    infos().load();
    constexpr int kDamageAndHitpoints = 17;
    heroModelData row{.speed = 100, .hitpoints = 1000, .attackSpeed = 900, .damage = 200};
    Util::setHeroModelData(row, kDamageAndHitpoints, 1);
    const int percent = infos().talentInfo->getFactorByTalentCodeLevel(kDamageAndHitpoints, 1);
    // With a talent of 0 percent the checks below would pass without anything having been raised.
    ASSERT_GT(percent, 0);
    EXPECT_NEAR(row.hitpoints, 1000 + 10 * percent, 1);
    EXPECT_NEAR(row.damage, 200 + 2 * percent, 1);
    EXPECT_EQ(row.speed, 100);
    EXPECT_EQ(row.attackSpeed, 900);
}

TEST_F(SharedState, ATerritoryBattleCountsOnlyHeroesAndFallingRocks) {
    auto& counts = vars.m_troopCounts;
    const auto nothingToDeploy = [&](WarType war, std::map<int, int> held) {
        AIFactory::getInstance()->setWarType(war);
        counts = std::move(held);
        return Util::isNoSolider();
    };
    EXPECT_FALSE(nothingToDeploy(WarType::Raid, {{Code::Knifer, 5}}));
    // An entry with a count of zero is no troop, and a healing spell alone does not count as one
    // in a raid.
    EXPECT_TRUE(nothingToDeploy(WarType::Raid, {{Code::Knifer, 0}, {Code::HealSpell, 3}}));
    EXPECT_TRUE(nothingToDeploy(WarType::TerritoryNpc, {{Code::Knifer, 5}}));
    EXPECT_FALSE(nothingToDeploy(WarType::TerritoryPlayer, {{Code::Knifer, 5}, {25001, 1}}));
    EXPECT_FALSE(nothingToDeploy(WarType::TerritoryNpc, {{Code::RockSpell, 1}}));
    // The factory is a singleton, so the war type is put back for whatever runs next.
    AIFactory::getInstance()->setWarType(WarType::Home);
}

TEST_F(SharedState, SoundsObeyTheirSwitchAndDoNotPileUp) {
    AudioUtils::init();
    // The clicks fall at 0, 50 and 100 ms. The second comes too soon and is dropped; the third
    // plays because the pause is measured from the last click that sounded.
    for (const int pause : {0, 50, 50}) {
        pass(pause);
        AudioUtils::playSound(Sound::kClick);
    }
    AudioUtils::playSound("never-loaded.mp3");
    AudioUtils::playBuildingPlaced(Code::Juyitang);
    AudioUtils::playBuildingCicked(Code::FirstDecoration);
    AudioUtils::setSoundStates(false);
    // Running init again must not turn the sound back on, so kClose stays out of the list below.
    AudioUtils::init();
    AudioUtils::playSound(Sound::kClose);
    EXPECT_THAT(Audio::recentEffects(),
                ElementsAre(Sound::kClick, Sound::kClick, "buildplaced11006.mp3", "buildclicked11004.mp3"));

    AudioUtils::setBgMusicStates(true);
    EXPECT_EQ(Audio::currentMusic(), Sound::kTownMusic);
    AudioUtils::setBgMusicStates(false);
    // With the switch off, a request for other music leaves nothing playing.
    AudioUtils::playBgMusic(Sound::kBattleMusic);
    EXPECT_EQ(Audio::currentMusic(), "");
}

TEST_F(SharedState, AWrappedLineKeepsWholeTheGlossarysNamesThatOnlySentencesCarry) {
    // The Silk Sail is Gan Ning's, named in his texts but by no key of its own.
    const std::string silkSail = tr("glossary.names").find("Silk Sail") != std::string::npos ? "Silk Sail" : "锦帆";
    EXPECT_THAT(phrasesKeptWhole(), testing::Contains(Utf8::decode(silkSail)));
}
