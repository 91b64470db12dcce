#include <fmt/format.h>

#include "data/Vars.h"
#include "engine/base/Files.h"
#include "engine/services/Settings.h"
#include "pub/Engine.h"
#include "support/driver/Driver.h"

namespace {

using LanguagePictures = Driver;

// The result screen's label has an English version beside the banner, which has none: each is found in its own atlas.
bool labelAndBannerShareATexture(int language) {
    Settings::setInt("local", language);
    Vars::getInstance();
    return Pictures::get("fight_win_label.png")->texture == Pictures::get("fight_win_top.png")->texture;
}

TEST_F(LanguagePictures, TheEnglishGameShowsTheEnglishLabelAndTheCommonBanner) {
    EXPECT_FALSE(labelAndBannerShareATexture(2));
}

TEST_F(LanguagePictures, TheChineseGameShowsTheCommonPictures) {
    EXPECT_TRUE(labelAndBannerShareATexture(1));
}

// A version that replaces nothing would never be shown, and one beside the wrong atlas would not be loaded with it.
TEST_F(LanguagePictures, EveryEnglishPictureHasACommonOneOfTheSameNameInTheAtlasBesideIt) {
    constexpr std::string_view kEnglish = ".en.plist";
    int versions = 0;
    for (const auto& path : Files::listResources(kEnglish)) {
        const std::string name = path.filename();
        const std::string common = name.substr(0, name.size() - kEnglish.size()) + ".plist";
        SCOPED_TRACE(name);
        const std::vector<std::string> commonFrames = Pictures::framesOf(common);
        for (const std::string& frame : Pictures::framesOf(name)) {
            EXPECT_TRUE(std::ranges::binary_search(commonFrames, frame)) << frame << " is not in " << common;
            ++versions;
        }
    }
    EXPECT_GT(versions, 0);
}

}  // namespace
