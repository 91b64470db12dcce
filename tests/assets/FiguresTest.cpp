/*
 * Walks the hero, soldier, spell and skill tables and checks that the picture names built from
 * their rows lead to shipped assets. The fixture loads the tables and sys.conf before a test body
 * runs, and its expect helpers turn codes into file names and look them up in Pictures. The sound
 * tests work both ways, from the catalogue to the files and from the files back to the catalogue.
 * Several tests also check that a table or list has entries, since a loop over nothing would pass.
 */
#include <fmt/format.h>

#include <set>

#include "data/rules/Conf.h"
#include "data/rules/Const.h"
#include "data/tables/Infos.h"
#include "engine/base/Files.h"
#include "hero/HeroUtil.h"
#include "pub/AudioInfo.h"
#include "pub/Engine.h"
#include "pub/ResourceManager.h"
#include "support/driver/Driver.h"

namespace {

constexpr int kUnitCanvas = 512;
constexpr int kDirections = 3;
constexpr int kCheeringDirection = 2;
constexpr int kFirstWalkFrame = 6;
constexpr int kFirstAttackFrame = 13;
constexpr int kLastSoldierFrame = 20;

class Figures : public Driver {
protected:
    // The test bodies read both the tables and sys.conf, so they are filled here. m_sysConf is
    // constructed before this body runs, though it is declared further down, and GoogleTest builds
    // a new fixture for each test.
    Figures() {
        infos().load();
        m_sysConf.load();
    }

    static auto& heroTable() { return infos().heroInfo->getAllBaseHeroModelData(); }
    // Rows of the hero table that fail this are held only to their logo-normal and recreuti
    // pictures. Frames, attack lengths and skills are checked for the rest.
    static bool isFighter(int code) { return Const::isHero(code) && !Const::isMaterial(code); }

    static void expectPicture(const std::string& name) { EXPECT_TRUE(Pictures::exists(name)) << name; }

    // The feet are the canvas's centre, so a frame on another canvas would stand in the wrong place.
    static void expectFrames(int code, int lastFrame) {
        for (int direction = 0; direction < kDirections; ++direction) {
            // Direction 2 is checked from frame 1, the others from frame 6. With a last frame of
            // 20 that makes 15 + 15 + 20 = 50 pictures for one code.
            for (int number = direction == kCheeringDirection ? 1 : kFirstWalkFrame; number <= lastFrame; ++number) {
                const std::string name = fmt::format("{}-1-{}00{:02}.png", code, direction, number);
                const FramePtr frame = Pictures::find(name);
                // ASSERT leaves only this helper, at the first absent frame, so later frames go
                // unreported. A caller that must stop as well has to wrap the call in
                // ASSERT_NO_FATAL_FAILURE.
                ASSERT_TRUE(frame) << name;
                EXPECT_FLOAT_EQ(frame->originalSize.width, kUnitCanvas) << name;
                EXPECT_FLOAT_EQ(frame->originalSize.height, kUnitCanvas) << name;
            }
        }
    }

    // A skill's sheet is played from 0 for as many frames as it holds.
    static void expectSheet(const std::string& name) {
        // The count comes from the sheet but the names from counting: a sheet of 3 frames must
        // offer -0, -1 and -2, so a gap in the numbering fails.
        const size_t count = Pictures::framesOf(name + ".plist").size();
        EXPECT_GT(count, 0u) << name;
        for (size_t frame = 0; frame < count; ++frame) expectPicture(fmt::format("{}-{}.png", name, frame));
    }

    Conf m_sysConf{"sys.conf"};
};

TEST_F(Figures, AllSoldiersHaveTheirFramesOnOneTexture) {
    // The set compares pointers, so one entry at the end means that the soldiers share one texture
    // object.
    std::set<std::shared_ptr<Texture>> textures;
    for (const int code : Code::kSoldiers) {
        EXPECT_TRUE(Pictures::atlasExists(fmt::format("{}-1.plist", code))) << code;
        // The wrapper ends the test when a frame is absent, because the next line dereferences
        // what get returns for one of those frames, number 10 of direction 2.
        ASSERT_NO_FATAL_FAILURE(expectFrames(code, kLastSoldierFrame));
        textures.insert(Pictures::get(fmt::format("{}-1-20010.png", code))->texture);
    }
    EXPECT_EQ(textures.size(), 1u);

    // Every level, and every computer hero, borrows pictures that exist.
    for (const auto& [key, row] : infos().soldierInfo->rows()) expectPicture(fmt::format("{}-1-20010.png", row.image));
}

TEST_F(Figures, EveryHeroHasAnAttackLongEnoughToLandItsBlow) {
    ASSERT_FALSE(heroTable().empty());
    for (const auto& [code, row] : heroTable()) {
        if (!isFighter(code)) continue;
        SCOPED_TRACE(code);
        EXPECT_TRUE(Pictures::atlasExists(fmt::format("{}.plist", code)));
        const int last = m_sysConf.getPropInt(fmt::format("{}.3.end", code));
        EXPECT_EQ(m_sysConf.getPropInt(fmt::format("{}.3.start", code)), kFirstAttackFrame);
        expectFrames(code, last);

        // Zhang Fei and Lü Bu strike on the tenth frame. Anyone else would attack half as often with so long a swing.
        const bool strikesLate = code == 25020 || code == 25032;
        // Both ends count: frames 13 to 18 make 6, and 13 to 22 make 10.
        const int length = last - kFirstAttackFrame + 1;
        EXPECT_GE(length, strikesLate ? 10 : 6);
        // Together with the line above, this holds ordinary heroes to 6 to 9 frames, a last frame
        // of 18 to 21, and the two late strikers to at least 10, a last frame of 22 or more.
        EXPECT_EQ(length > 9, strikesLate);
    }
}

TEST_F(Figures, EverySoldierSpellHeroAndHeroItemHasItsPortraits) {
    const auto expectEveryStyle = [](int code) {
        // The loop runs over the numeric values up to Training, so a style numbered after it would
        // go unchecked until this bound is moved.
        for (int style = 0; style <= static_cast<int>(LogoStyle::Training); ++style)
            expectPicture(ResourceManager::getSoldierLogo(code, static_cast<LogoStyle>(style)));
    };
    for (const auto& [key, row] : infos().soldierInfo->rows()) expectEveryStyle(row.code);
    for (const auto& [key, row] : infos().spellInfo->rows()) expectEveryStyle(row.code);
    for (const auto& [code, row] : heroTable()) {
        expectPicture(fmt::format("logo-normal-{}.png", code));
        expectPicture(fmt::format("recreuti_{}.png", code));
        if (!isFighter(code)) continue;
        expectPicture(fmt::format("frag_{}.png", code));
        expectEveryStyle(code);
    }
}

TEST_F(Figures, EverySkillAndSpellHasItsEmblemAndEffectSheets) {
    // By effect model. The volley has a run of frames for each direction; 6 and 10 borrow the lightning spell's.
    const std::map<int, std::vector<std::string>> sheets = {{1, {}},
                                                            {2, {""}},
                                                            {3, {""}},
                                                            {4, {""}},
                                                            {5, {""}},
                                                            {6, {}},
                                                            {7, {""}},
                                                            {8, {"", "-1"}},
                                                            {9, {"-1", "-2"}},
                                                            {10, {}},
                                                            {11, {"-1", "-2"}},
                                                            {12, {"-1", "-2"}},
                                                            {13, {"-1", "-2"}},
                                                            {14, {"-1", "-2"}}};
    for (const auto& [code, hero] : heroTable()) {
        if (!isFighter(code)) continue;
        SCOPED_TRACE(code);
        const skillModelData skill = infos().skillInfo->geSkill(hero.skill, 1);
        // A model outside the table ends the test here, since sheets.at would throw for it.
        ASSERT_TRUE(sheets.contains(skill.model));
        EXPECT_GT(HeroUtil::getSkillLogo(skill.model)->width(), 0);
        for (const std::string& suffix : sheets.at(skill.model)) expectSheet(std::to_string(skill.image) + suffix);
        if (skill.model != 1) continue;
        // These names count directions from 1 to 3, unlike the unit frames, which count from 0.
        // Only frame 0 of each direction is checked.
        for (int direction = 1; direction <= kDirections; ++direction)
            expectPicture(fmt::format("{}-{}-0.png", skill.image, direction));
    }

    // These frame counts are kept by hand and the frames count from 0: leidian with 5 needs
    // leidian-0 to leidian-4.
    const std::pair<const char*, int> spellRuns[] = {{"leidian", 5}, {"xuanwu", 25}, {"baihu", 20}, {"yun", 15}};
    for (const auto& [name, count] : spellRuns) {
        for (int frame = 0; frame < count; ++frame) expectPicture(fmt::format("{}-{}.png", name, frame));
    }
}

TEST_F(Figures, EverySoundInTheCatalogueIsShipped) {
    AudioInfo audio;
    audio.initAudio();
    int named = 0;
    for (const std::string_view name : audio.m_slots) {
        if (name.empty()) continue;
        ++named;
        EXPECT_FALSE(Files::findResource(name).empty()) << name;
    }
    EXPECT_GT(named, 0);
}

// A sound is one of the catalogue's or one of the buildings' own, or the game never loads it. Its header frame says how
// much the encoder padded at both ends; without it the music skips at every loop and each effect starts late.
TEST_F(Figures, EveryShippedSoundIsLoadedAndLoopsWithoutAGap) {
    AudioInfo audio;
    audio.initAudio();
    const std::set<std::string_view> catalogue(audio.m_slots.begin(), audio.m_slots.end());
    const auto sounds = Files::listResources(".mp3");
    ASSERT_FALSE(sounds.empty());
    for (const auto& path : sounds) {
        const std::string name = path.filename().string();
        // For the buildings' sounds only the start of the name is compared, so anything may follow
        // the prefix.
        EXPECT_TRUE(catalogue.contains(name) || name.starts_with("buildclicked") || name.starts_with("buildplaced"))
            << name << " is in no list that the game loads";
        // A file that cannot be read becomes empty text and so fails the check below. The header
        // is the first audio frame, so the first 1024 bytes are enough unless a longer tag stands
        // in front of it.
        const std::string start = Files::read(path).value_or("").substr(0, 1024);
        EXPECT_TRUE(start.find("Info") != std::string::npos || start.find("Xing") != std::string::npos)
            << name << " has no header frame";
    }
}

}  // namespace
