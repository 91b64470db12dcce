/*
 * Checks which atlas a picture's name leads to as the language changes, and that sprites keep the
 * picture they were created with. The two versions of word.png differ only in width, so a width
 * tells which one was found. The language belongs to Pictures, not to a sprite, and affects later
 * lookups.
 */
#include "Stage.h"
#include "engine/base/Files.h"
#include "engine/draw/Image.h"

namespace {

// One texture shared by a common atlas of two pictures and its English atlas, which holds a wider version of the
// picture that carries words.
std::string atlas(std::string_view frames) {
    return fmt::format(R"(<plist><dict><key>frames</key><dict>{}</dict>
  <key>metadata</key><dict><key>textureFileName</key><string>sheet.png</string></dict></dict></plist>)",
                       frames);
}

std::string frame(std::string_view name, int width) {
    // fmt turns each doubled brace into a single one, so a width of 20 gives {{0,0},{20,20}}.
    return fmt::format(R"(<key>{}</key><dict><key>frame</key><string>{{{{0,0}},{{{},20}}}}</string>
    <key>offset</key><string>{{0,0}}</string><key>sourceSize</key><string>{{{},20}}</string></dict>)",
                       name, width, width);
}

constexpr int kCommonWidth = 20;
constexpr int kEnglishWidth = 40;

class LanguagePictures : public Stage {
protected:
    LanguagePictures() {
        // Plain white is enough, as no pixels are compared, and its width covers the wider frame.
        const Image sheet{kEnglishWidth, 20, std::vector<uint8_t>(kEnglishWidth * 20 * Image::kChannels, 255)};
        EXPECT_TRUE(sheet.savePng(tempDir() / "sheet.png"));
        EXPECT_TRUE(Files::writeAtomically(tempDir() / "sheet.plist",
                                           atlas(frame("word.png", kCommonWidth) + frame("plain.png", kCommonWidth))));
        EXPECT_TRUE(Files::writeAtomically(tempDir() / "sheet.en.plist", atlas(frame("word.png", kEnglishWidth))));
        Files::setResourceDir(tempDir());
    }

    static float widthOf(std::string_view name) { return Pictures::get(name)->originalSize.width; }
};

TEST_F(LanguagePictures, TheLanguagesOwnVersionComesFirstAndTheCommonPictureOtherwise) {
    const struct {
        const char* language;
        const char* picture;
        int width;
    } cases[] = {
        {"", "word.png", kCommonWidth},    {"", "plain.png", kCommonWidth},  {"en", "word.png", kEnglishWidth},
        {"en", "plain.png", kCommonWidth}, {"fr", "word.png", kCommonWidth}, {"", "word.png", kCommonWidth},
    };
    for (const auto& [language, picture, width] : cases) {
        SCOPED_TRACE(fmt::format("{} in \"{}\"", picture, language));
        // The rows run in order, and the last returns to no language, so an English picture left
        // over from before would show.
        Pictures::setLanguage(language);
        EXPECT_EQ(widthOf(picture), width);
    }
    // Names come sorted, not in the atlas's own order, and the English atlas adds no second
    // word.png.
    EXPECT_THAT(Pictures::framesOf("sheet.plist"), ElementsAre("plain.png", "word.png"));
}

TEST_F(LanguagePictures, ASpriteKeepsItsPictureWhenTheLanguageChangesOrItsAtlasesAreUnloaded) {
    Pictures::setLanguage("");
    Sprite* common = scene->place(Sprite::create("word.png"));
    Pictures::setLanguage("en");
    Sprite* english = scene->place(Sprite::create("word.png"));
    Pictures::unloadAtlas("sheet.plist");
    Pictures::purgeUnused();
    frames();
    EXPECT_EQ(common->width(), kCommonWidth);
    EXPECT_EQ(english->width(), kEnglishWidth);
    // The language is still English, so looking the name up after the unloading has to find the
    // English version again.
    EXPECT_EQ(widthOf("word.png"), kEnglishWidth);
}

}  // namespace
