/*
 * Pins down how Conf reads lines, fills placeholders and picks plural forms, and how the shipped
 * English texts and RichText behave on top of it. The plain tests parse short texts in memory.
 * Those on the Texts fixture load language files, and two of them gather the reports of
 * Log::onMissing in a local list. That handler must be cleared before the list goes out of scope.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <array>

#include "data/rules/Conf.h"
#include "data/tables/VIPInfo.h"
#include "pub/RichText.h"
#include "support/driver/Driver.h"

namespace {

using testing::ElementsAre;

Conf parsed(std::string_view text) {
    Conf conf;
    conf.parse(text);
    return conf;
}

// The cases fix the order of the steps. Blanks round the whole line go first, then whatever
// follows "//", so "a=1 // note" keeps the blank after its 1. Blanks beside the equals sign belong
// to the key and the value, which is why one key is "a ".
TEST(Conf, ReadsOneValueFromEachLine) {
    const struct {
        const char* file;
        const char* key;
        // The first equals sign splits the line, so "a=b=c" gives "b=c", though one at the very
        // end is dropped. A key with nothing after the sign counts as absent, and a later line
        // replaces an earlier one with the same key. A written backslash and n become a line
        // break, except at the end, where they are dropped.
        const char* value;
    } cases[] = {
        {"a=1 // note", "a", "1 "},  {"  a = b \r\n", "a ", " b"}, {"url=http://host", "url", "http:"},
        {"a=b=c", "a", "b=c"},       {"a=word=", "a", "word"},     {"a=", "a", "absent"},
        {"// a=1", "a", "absent"},   {"a", "a", "absent"},         {"a=1\n\na=2", "a", "2"},
        {"a=x\\ny\\n", "a", "x\ny"},
    };
    for (const auto& [file, key, value] : cases) EXPECT_EQ(parsed(file).getProp(key, "absent"), value) << file;
    // Reading a number stops at the first character that is no digit, and the fallback is given as
    // text and read the same way.
    EXPECT_EQ(parsed("n=12px").getPropInt("n"), 12);
    EXPECT_EQ(parsed("").getPropInt("n", "7"), 7);
}

TEST(Conf, FillsPlaceholdersByNumberAndLeavesUnmatchedOnes) {
    // The number in a placeholder is the argument's position, counted from 1, and not its place in
    // the text. Arguments without a placeholder, like the 3 below, are ignored.
    const Conf conf = parsed("text=#value2# of #value1#");
    EXPECT_EQ(conf.getPropf("text", 5, "three"), "three of 5");
    EXPECT_EQ(conf.getPropf("text", 5), "#value2# of 5");
    EXPECT_EQ(conf.getPropf("text", 1, 2, 3), "2 of 1");
    EXPECT_EQ(conf.getPropf("absent", 1), "");
}

// The count is compared with 1 as a whole: "11" and "one" both take the second form. The form
// chosen may itself hold placeholders, which are then filled, so 5 gives "every 5 minutes" while 1
// gives "every minute".
TEST(Conf, APluralFormReadsItsFirstFormForTheNumberOneAndItsSecondOtherwise) {
    const struct {
        const char* text;
        std::vector<std::string> arguments;
        const char* filled;
    } cases[] = {
        {"#value1# {#value1#|star|stars}", {"1"}, "1 star"},
        {"#value1# {#value1#|star|stars}", {"0"}, "0 stars"},
        {"#value1# {#value1#|star|stars}", {"11"}, "11 stars"},
        {"#value1# {#value1#|star|stars}", {"one"}, "one stars"},
        {"#value1# {#value1#|soul|souls}. Buy {#value1#|it|them}?", {"1"}, "1 soul. Buy it?"},
        // A form may hold placeholders, its own count's or another's.
        {"every {#value1#|minute|#value1# minutes}", {"1"}, "every minute"},
        {"every {#value1#|minute|#value1# minutes}", {"5"}, "every 5 minutes"},
        {"{#value2#|#value1#'s star|#value1#'s #value2# stars}", {"Liu Bei", "1"}, "Liu Bei's star"},
        {"{#value2#|#value1#'s star|#value1#'s #value2# stars}", {"Liu Bei", "3"}, "Liu Bei's 3 stars"},
        // A count not given is not one.
        {"#value1# {#value2#|star|stars}", {"1"}, "1 stars"},
        {"{#value1#|star|stars}", {}, "stars"},
        // What is not a form stays as it is written.
        {"{#value1#|star}", {"1"}, "{1|star}"},
        {"{#value1#|a|b|c}", {"1"}, "{1|a|b|c}"},
        {"{#value1#|star|stars", {"1"}, "{1|star|stars"},
        {"{#value0#|a|b} {#value#|a|b} {x|a|b}", {"1"}, "{#value0#|a|b} {#value#|a|b} {x|a|b}"},
    };
    // A form needs exactly two choices and a closing brace. Otherwise the braces and bars stay,
    // but a valid placeholder inside is still filled, as in "{1|star}". Numbering starts at 1, so
    // #value0# is left alone.
    for (const auto& [text, arguments, filled] : cases) EXPECT_EQ(Conf::fill(text, arguments), filled) << text;
}

using Texts = Driver;

TEST_F(Texts, AnEnglishCountOfOneReadsSingular) {
    // "N" stands for the count: 0, 1 and 2 in turn.
    const struct {
        const char* key;
        std::vector<std::string> arguments;
        // Indexed by the count itself, so the texts must stand in the order 0, 1, 2.
        std::array<const char*, 3> filled;
    } cases[] = {
        {"hero.manager.tianming.discripe",
         {"Sworn Brothers", "N", "Liu Bei, Guan Yu", ""},
         {"Sworn Brothers: Liu Bei, Guan Yu stationed together, each at 0 stars",
          "Sworn Brothers: Liu Bei, Guan Yu stationed together, each at 1 star",
          "Sworn Brothers: Liu Bei, Guan Yu stationed together, each at 2 stars"}},
        {"herofraginfo.curneed1",
         {"N", "Zhou Cang", "3"},
         {"0 more souls raise Zhou Cang to 3 stars", "1 more soul raises Zhou Cang to 3 stars",
          "2 more souls raise Zhou Cang to 3 stars"}},
        {"herofraginfo.curneed1",
         {"5", "Zhou Cang", "N"},
         {"5 more souls raise Zhou Cang to 0 stars", "5 more souls raise Zhou Cang to 1 star",
          "5 more souls raise Zhou Cang to 2 stars"}},
        {"herofraginfo.curneed2",
         {"N", "Zhou Cang"},
         {"0 more souls summon Zhou Cang", "1 more soul summons Zhou Cang", "2 more souls summon Zhou Cang"}},
        {"shop.hero.frag.text",
         {"N", "Zhou Cang"},
         {"0 souls summon Zhou Cang", "1 soul summons Zhou Cang", "2 souls summon Zhou Cang"}},
        {"shop.buy.frag.shengxing.text",
         {"N"},
         {"The next star needs 0 more souls. Buy this lot?", "The next star needs 1 more soul. Buy this lot?",
          "The next star needs 2 more souls. Buy this lot?"}},
        {"shop.buy.frag.zhaohuan.text",
         {"N"},
         {"Summoning this hero needs 0 more souls. Buy this lot?",
          "Summoning this hero needs 1 more soul. Buy this lot?",
          "Summoning this hero needs 2 more souls. Buy this lot?"}},
        {"messagePanel.getFragReward",
         {"N", "Zhou Cang"},
         {"Received 0 Zhou Cang souls", "Received 1 Zhou Cang soul", "Received 2 Zhou Cang souls"}},
        {"recruitHeros.turnedInto", {"N"}, {"Turned into 0 souls", "Turned into 1 soul", "Turned into 2 souls"}},
        {"hero.result.turnedInto", {"N"}, {"Turned into 0 souls", "Turned into 1 soul", "Turned into 2 souls"}},
        {"com.hero.upstar",
         {"Zhou Cang", "N"},
         {"Zhou Cang Rises to 0 Stars!", "Zhou Cang Rises to 1 Star!", "Zhou Cang Rises to 2 Stars!"}},
        {"city.occpuated.time", {"N"}, {"Yours for 0 hours", "Yours for 1 hour", "Yours for 2 hours"}},
        {"shop.build.hour", {"N"}, {"0 hours", "1 hour", "2 hours"}},
        {"everydayReward.bonus", {"N"}, {"Sign in 0 days", "Sign in 1 day", "Sign in 2 days"}},
        {"yueka.xufei.tishi1",
         {"30", "N"},
         {"Your ¥30 month card has 0 days left. Renew it now?", "Your ¥30 month card has 1 day left. Renew it now?",
          "Your ¥30 month card has 2 days left. Renew it now?"}},
        {"city.recieve.jingyandan.num", {"N"}, {"You receive 0 pills", "You receive 1 pill", "You receive 2 pills"}},
        {"achievement.lingquSTQ",
         {"N"},
         {"You receive 0 sweep tickets", "You receive 1 sweep ticket", "You receive 2 sweep tickets"}},
        {"info.range", {"N"}, {"Range@0 tiles", "Range@1 tile", "Range@2 tiles"}},
        {"info.hero.scope", {"N"}, {"Patrol range@0 tiles", "Patrol range@1 tile", "Patrol range@2 tiles"}},
        {"pve.physical.describe",
         {"N"},
         {"Campaign battles and sweeps take stamina. One point returns every 0 minutes.",
          "Campaign battles and sweeps take stamina. One point returns every minute.",
          "Campaign battles and sweeps take stamina. One point returns every 2 minutes."}},
        {"buyPhysicalPower.reSPPTimes",
         {"N"},
         {"One point of stamina returns every 0 minutes", "One point of stamina returns every minute",
          "One point of stamina returns every 2 minutes"}},
    };
    const Conf& english = *Conf::loadLanguage("lang_en.conf");
    for (const auto& [key, arguments, filled] : cases) {
        for (int count = 0; count < 3; ++count) {
            // A new copy for each count, because the replacement overwrites the "N" that the next
            // count still needs.
            std::vector<std::string> counted = arguments;
            // Compares whole arguments, so a name that merely contains the letter is left as it
            // is. A text with two counts, like herofraginfo.curneed1, has one case for each, with
            // the other count fixed.
            std::ranges::replace(counted, std::string("N"), std::to_string(count));
            EXPECT_EQ(Conf::fill(english.getProp(key), counted), filled[count]) << key << " at " << count;
        }
    }
}

TEST_F(Texts, OnlyAnUnguardedLookUpReportsAMissingKey) {
    std::vector<std::string> missing;
    // The handler holds the list by reference. The checks below are EXPECT and not ASSERT, so a
    // failed one still reaches the line that removes the handler.
    Log::onMissing([&](std::string_view, std::string_view name) { missing.emplace_back(name); });
    const Conf* language = Conf::loadLanguage("lang_en.conf");
    // tr reads from the language loaded just above and takes no fallback, which makes it the
    // look-up that reports.
    EXPECT_EQ(tr("code.16000"), "Town Hall");
    EXPECT_EQ(language->getProp("with.fallback", "x"), "x");
    EXPECT_EQ(language->getPropInt("free.price"), 0);
    EXPECT_EQ(tr("no.such.text"), "");
    // The match is exact, so it also proves that the look-up with a fallback and the one through
    // getPropInt stayed silent.
    EXPECT_THAT(missing, ElementsAre("no.such.text"));
    Log::onMissing({});
}

TEST_F(Texts, ANumberThatTheFileMustGiveIsReportedWhenAbsent) {
    std::vector<std::string> missing;
    Log::onMissing([&](std::string_view kind, std::string_view name) {
        // Other kinds of report are left out, so that only absent texts count towards the exact
        // list below.
        if (kind == "text") missing.emplace_back(name);
    });
    const Conf* language = Conf::loadLanguage("lang_en.conf");
    EXPECT_EQ(VIPInfo::getVIPExp(1, *language), 60);
    // Unlike getPropInt in the test above, getPropNumber reports the absent key, though it too
    // returns 0.
    EXPECT_EQ(language->getPropNumber("vip.exp.0"), 0);
    // The level becomes the end of the key, so level 3 is reported as vip.exp.3. The player would
    // see 0 here, and only the report tells it from a real 0.
    EXPECT_EQ(VIPInfo::getVIPExp(3, *Conf::loadLanguage("lang_none.conf")), 0);
    EXPECT_THAT(missing, ElementsAre("vip.exp.0", "vip.exp.3"));
    Log::onMissing({});
    // Puts the English texts back in place of lang_none.conf, which was loaded last.
    Conf::loadLanguage("lang_en.conf");
}

TEST_F(Texts, RichTextLaysRunsSideBySideAndCarriesAColourOverALineBreak) {
    Node* text = RichText::htmlColorLabels(
        "lost<font color=1,2,3 size=30>big</font><font color=255,0,0>red<br/>still<br/>too</font>", "", 20, 5);
    // One child for each line, split at the two breaks. ASSERT, because the lines are indexed
    // below.
    ASSERT_EQ(text->getChildrenCount(), 3);
    const auto runs = text->getChildren()[0]->getChildren();
    // Only "big" and "red" become runs. The word "lost" stands outside a font tag and is not
    // shown.
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0]->visibleText(), "big");
    EXPECT_EQ(runs[0]->getColor(), (Color{1, 2, 3}));
    // The cast is unchecked, so a run has to be a Label. The size in the tag wins over the 20
    // passed to the call.
    EXPECT_EQ(static_cast<Label*>(runs[0])->getFontSize(), 30);
    // The second run starts where the first ends, with no gap between them.
    EXPECT_EQ(runs[1]->getPosition().x, runs[0]->width());

    const Node* last = text->getChildren()[2];
    // Each line takes 20 + 5 = 25 and lines run downwards from 0, so the third stands at -50 and
    // three lines make the height of 75. The run of size 30 does not make its line taller.
    EXPECT_EQ(last->getPosition().y, -50);
    // The font tag opened two lines earlier, so its colour has been carried over both breaks.
    EXPECT_EQ(last->getChildren().at(0)->getColor(), (Color{255, 0, 0}));
    // The width of the whole is taken from the last line, here "too".
    EXPECT_EQ(text->width(), last->width());
    EXPECT_EQ(text->height(), 75);
}

}  // namespace
