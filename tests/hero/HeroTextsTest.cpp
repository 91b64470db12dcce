/*
 * Checks that the hero window, the hero detail and the replace-talent prompt speak the player's
 * language. Each test runs once per Shown, which carries the language and the texts expected in
 * it. openZhouYu() sets the language, logs in and opens the hero. In English every page is also
 * searched for leftover Chinese characters, which catches texts that no expectation names.
 */
#include "HeroJourney.h"
#include "engine/services/Settings.h"
#include "hero/HeroInfoWidget.h"
#include "ui/ValidateBox.h"

namespace {

constexpr int kChinese = 1;
constexpr int kEnglish = 2;

// Han characters and the CJK and full-width punctuation.
bool holdsChinese(std::string_view text) {
    // Walks the UTF-8 text one character at a time: the lead byte gives the length, and at the end
    // the position moves on by that length.
    for (size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // Keeps the payload bits of the lead byte. For 中, the bytes E4 B8 AD, the mask is 0x0F and
        // leaves 4; the two following bytes add six bits each and give 0x4E2D, which lies in the
        // Han range.
        char32_t point = length == 1 ? lead : lead & (0x3F >> (length - 1));
        // The second condition keeps a character cut off at the end of the text from being read
        // past it.
        for (size_t next = 1; next < length && at + next < text.size(); ++next) {
            point = (point << 6) | (static_cast<unsigned char>(text[at + next]) & 0x3F);
        }
        if ((point >= 0x3000 && point <= 0x303F) || (point >= 0x3400 && point <= 0x9FFF) ||
            (point >= 0xFF00 && point <= 0xFFEF))
            return true;
        at += length;
    }
    return false;
}

// One language and the texts it should show. The initialisers go by position, so a new field has
// to be added to both sets in the same place.
struct Shown {
    int language;
    const char* skill;
    const char* skillText;
    const char* talent;
    const char* destiny;
    const char* biography;
    const char* replacePrompt;  // how it begins for a hero of the first talent level
};

// GoogleTest finds this by the namespace of its argument, so it has to stay in the same one as
// Shown. Failures then name the language instead of printing raw bytes.
void PrintTo(const Shown& shown, std::ostream* out) {
    *out << (shown.language == kEnglish ? "English" : "Chinese");
}

}  // namespace

// Zhou Yu, stationed beside Huang Gai so that their destiny is awake, with the talent of the journey's heroes.
class HeroTexts : public HeroJourney, public testing::WithParamInterface<Shown> {
protected:
    static constexpr int kZhouYu = 25012;
    static constexpr int kHuangGai = 25007;

    void openZhouYu(int language) {
        // Set before the login, so that everything built afterwards is in this language.
        Settings::setInt("local", language);
        logInWith({hero(kZhouYu, inCamp(0)), hero(kHuangGai, inCamp(1))});
        openTab(HeroPanel::Manager);
        press(cellOf(kZhouYu));
    }

    // In English, the texts below `root` hold no Chinese.
    void expectNoChineseIn(Node* root, std::string_view where) {
        // Does nothing in Chinese, where such characters belong. A setting that is missing counts
        // as Chinese.
        if (Settings::getInt("local", kChinese) != kEnglish) return;
        for (const Node* node : findAll([](Node* node) { return !node->visibleText().empty(); }, root)) {
            EXPECT_FALSE(holdsChinese(node->visibleText())) << where << ": " << node->visibleText();
        }
    }
};

TEST_P(HeroTexts, TheHeroWindowShowsSkillTalentDestinyAndBiographyInThePlayersLanguage) {
    const Shown& shown = GetParam();
    const std::string language = shown.language == kEnglish ? "en" : "zh";
    openZhouYu(shown.language);
    EXPECT_TRUE(findText(shown.skill, find<HeroPanel>()));
    EXPECT_TRUE(findText(shown.skillText, find<HeroPanel>())) << shownTexts();
    saveShot("hero-texts-skill-" + language);
    expectNoChineseIn(find<HeroPanel>(), "skill page");

    // The picture's number is the talent type that hero() gives to every hero of these journeys.
    press(findPicture("talent-7.png"));
    EXPECT_TRUE(findText(shown.talent, find<HeroPanel>())) << shownTexts();
    saveShot("hero-texts-talent-" + language);
    expectNoChineseIn(find<HeroPanel>(), "talent page");

    press(findPicture("com_hero_tianming.png"));
    // Only part of the text is compared here, because the label holds more than the destiny's
    // name.
    EXPECT_TRUE(findTextContaining(shown.destiny, find<HeroPanel>())) << shownTexts();
    saveShot("hero-texts-destiny-" + language);
    expectNoChineseIn(find<HeroPanel>(), "destiny page");

    // Back to the skill, since the upgrade is reached from its page. Nothing has been upgraded
    // yet, so the same skill text is expected.
    press(findPicture("skill-model-5.png"));
    pressKey("hero.skill.upgrade");
    EXPECT_TRUE(findText(shown.skillText, find<HeroPanel>())) << shownTexts();
    saveShot("hero-texts-skill-upgrade-" + language);
    expectNoChineseIn(find<HeroPanel>(), "skill upgrade");

    // Opened by a direct call. The detail is a widget of its own, so the searches below start from
    // it and not from the panel.
    heroUi::showHeroDetail(kZhouYu);
    advance(0.6f);
    ASSERT_TRUE(find<HeroInfoWidget>());
    EXPECT_TRUE(findText(shown.biography, find<HeroInfoWidget>())) << shownTexts();
    saveShot("hero-texts-detail-" + language);
    expectNoChineseIn(find<HeroInfoWidget>(), "hero detail");
}

// The function at the end names the runs English and Chinese. The talent level 1 in the prompts is
// the one that hero() writes.
INSTANTIATE_TEST_SUITE_P(
    Languages, HeroTexts,
    testing::Values(Shown{kEnglish, "Burning Camps",
                          "Sets the ground under the target ablaze, dealing 64% damage every second for 5s.", "Valour",
                          "The Flogging Ruse", "Brilliant and bold, he laughed as the enemy fleet burned.",
                          "Replace Valour (level 1) with "},
                    Shown{kChinese, "火烧连营", "点燃目标脚下的土地，5秒内每秒造成64%的伤害。", "勇武", "苦肉之计",
                          "雄姿英发，谈笑间樯橹灰飞烟灭。", "是否将勇武（1级）替换为"}),
    [](const testing::TestParamInfo<Shown>& info) { return info.param.language == kEnglish ? "English" : "Chinese"; });

TEST_P(HeroTexts, TheReplaceTalentPromptNamesBothTalentsInTheirLanguage) {
    openZhouYu(GetParam().language);
    press(findPicture("talent-7.png"));
    pressKey("hero.talent.refresh");
    auto* prompt = find<ValidateBox>();
    ASSERT_TRUE(prompt);
    saveShot(fmt::format("hero-texts-replace-talent-{}", GetParam().language));
    // Compared only up to the point where the new talent is named. In English, the search below
    // also covers that second name.
    EXPECT_TRUE(findTextContaining(GetParam().replacePrompt, prompt)) << shownTexts();
    expectNoChineseIn(prompt, "replace-talent prompt");
}
