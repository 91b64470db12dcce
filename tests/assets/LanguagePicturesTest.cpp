/*
 * Checks which texture a picture name leads to under each language setting. A test stores the
 * language, looks names up through textureOf, then clears the language in Pictures and compares
 * with the common textures. Comparing textures tells the atlases apart without looking at a pixel.
 * The last test works on the atlas lists instead and matches the frame names of each English atlas
 * against its common partner.
 */
#include <fmt/format.h>

#include "data/Vars.h"
#include "engine/base/Files.h"
#include "engine/services/Settings.h"
#include "pub/Engine.h"
#include "support/driver/Driver.h"

namespace {

using LanguagePictures = Driver;

// Pictures that carry words, each with a picture of its common atlas that has none, where the atlas holds another.
struct WordPicture {
    std::string_view name;
    std::string_view wordless;
};
constexpr WordPicture kWordPictures[] = {
    {"fight_win_label.png", "fight_win_top.png"},
    {"tongJiLing_Show.png", "dongZhuo.png"},
    {"firstPage.jpg", {}},
    {"main ui_r2_c4.png", "main_shop.png"},
    {"main_mianzhan.png", "main_shop.png"},
    {"10600-1.png", "10100-1.png"},
    {"achievement_level.png", "achievement_star_big.png"},
    {"message_r6_c6.png", "message_mrfl_bg.png"},
    {"packet_wipe.png", "packet_25045.png"},
    {"gloryCoin.png", "packet_25045.png"},
    {"jjcCoin.png", "packet_25045.png"},
    {"glory-coin.png", "RankList_goHome_logo.png"},
    {"jjc-coin.png", "RankList_goHome_logo.png"},
    {"card_199.png", "recruit_1.png"},
    {"card_1688.png", "recruit_1.png"},
    {"frag_25001.png", "logo-normal-25001.png"},
    {"com_25046.png", "RankList_goHome_logo.png"},
    {"com_25047.png", "RankList_goHome_logo.png"},
    {"packet_25046.png", "packet_25045.png"},
    {"packet_25047.png", "packet_25045.png"},
    {"25046-1.png", "25045-1.png"},
    {"25047-1.png", "25045-1.png"},
    {"pve_25046.png", "gameStages_yellow_star.png"},
    {"pve_25047.png", "gameStages_yellow_star.png"},
    {"logo-normal-25046.png", "logo-normal-25001.png"},
    {"logo-normal-25047.png", "logo-normal-25001.png"},
    {"recreuti_25046.png", "logo-normal-25001.png"},
    {"recreuti_25047.png", "logo-normal-25001.png"},
    {"skill-logo.png", "hero-star-small.png"},
    {"com_hero_skill.png", "hero-star-small.png"},
    {"achievement-daily-logo.png", "achievement_star_big.png"},
    {"yueka-zhaozhi.png", "yueka-red.png"},
    {"gameStages_red_flag.png", "gameStages_yellow_star.png"},
    {"gameStages_blue_flag.png", "gameStages_yellow_star.png"},
    {"gameStages_gray_flag.png", "gameStages_yellow_star.png"},
};

// The result is compared by pointer, so two names are equal here when their pictures lie on the
// same texture object.
std::shared_ptr<Texture> textureOf(std::string_view name) {
    return Pictures::get(name)->texture;
}

// 1 is Chinese, 2 English, as the settings keep it.
void chooseLanguage(int local) {
    // The setting is stored before Vars is touched. The instance that getInstance returns is
    // dropped, so the call is there for its effect alone.
    Settings::setInt("local", local);
    Vars::getInstance();
}

TEST_F(LanguagePictures, TheEnglishGameShowsTheEnglishWordsAndTheCommonPicturesBesideThem) {
    chooseLanguage(2);
    // Holding these pointers keeps the English textures alive after the language changes. A freed
    // texture's address could otherwise be used again for a common one, and the two would look
    // equal.
    std::vector<std::shared_ptr<Texture>> shown;
    for (const WordPicture& picture : kWordPictures) {
        SCOPED_TRACE(picture.name);
        shown.push_back(textureOf(picture.name));
        // A different texture shows that the words come from the English atlas while the wordless
        // neighbour still comes from the common one.
        if (!picture.wordless.empty()) EXPECT_NE(shown.back(), textureOf(picture.wordless));
    }
    // From here on names lead to the common pictures, so the English textures have to be gathered
    // in full before this call. shown[i] belongs to kWordPictures[i], as both loops keep the
    // table's order.
    Pictures::setLanguage("");
    for (size_t i = 0; i < std::size(kWordPictures); ++i) {
        EXPECT_NE(shown[i], textureOf(kWordPictures[i].name)) << kWordPictures[i].name << " is the common picture";
    }
}

TEST_F(LanguagePictures, TheChineseGameShowsTheCommonPictures) {
    chooseLanguage(1);
    for (const WordPicture& picture : kWordPictures) {
        SCOPED_TRACE(picture.name);
        const std::shared_ptr<Texture> shown = textureOf(picture.name);
        // Equality also proves that the pair is well chosen. If the two never shared a common
        // atlas, the matching inequality in the English test would hold without any English
        // picture.
        if (!picture.wordless.empty()) EXPECT_EQ(shown, textureOf(picture.wordless));
        Pictures::setLanguage("");
        EXPECT_EQ(shown, textureOf(picture.name));
    }
}

// A version that replaces nothing would never be shown, and one beside the wrong atlas would not be loaded with it.
TEST_F(LanguagePictures, EveryEnglishPictureHasACommonOneOfTheSameNameInTheAtlasBesideIt) {
    constexpr std::string_view kEnglish = ".en.plist";
    int versions = 0;
    for (const auto& path : Files::listResources(kEnglish)) {
        const std::string name = path.filename();
        // Swaps the ending: "ui.en.plist" has 11 characters and the ending 9, which leaves "ui"
        // and gives "ui.plist". The subtraction relies on each listed name having that ending.
        const std::string common = name.substr(0, name.size() - kEnglish.size()) + ".plist";
        SCOPED_TRACE(name);
        const std::vector<std::string> commonFrames = Pictures::framesOf(common);
        for (const std::string& frame : Pictures::framesOf(name)) {
            // The binary search relies on framesOf giving its names in sorted order.
            EXPECT_TRUE(std::ranges::binary_search(commonFrames, frame)) << frame << " is not in " << common;
            ++versions;
        }
    }
    // Counts frames and not atlases, so the test also fails if the English atlases are found but
    // hold nothing.
    EXPECT_GT(versions, 0);
}

}  // namespace
