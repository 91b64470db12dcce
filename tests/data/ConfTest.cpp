#include <gmock/gmock.h>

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

TEST(Conf, ReadsOneValueFromEachLine) {
    const struct {
        const char* file;
        const char* key;
        const char* value;
    } cases[] = {
        {"a=1 // note", "a", "1 "},  {"  a = b \r\n", "a ", " b"}, {"url=http://host", "url", "http:"},
        {"a=b=c", "a", "b=c"},       {"a=word=", "a", "word"},     {"a=", "a", "absent"},
        {"// a=1", "a", "absent"},   {"a", "a", "absent"},         {"a=1\n\na=2", "a", "2"},
        {"a=x\\ny\\n", "a", "x\ny"},
    };
    for (const auto& [file, key, value] : cases) EXPECT_EQ(parsed(file).getProp(key, "absent"), value) << file;
    EXPECT_EQ(parsed("n=12px").getPropInt("n"), 12);
    EXPECT_EQ(parsed("").getPropInt("n", "7"), 7);
}

TEST(Conf, FillsPlaceholdersByNumberAndLeavesUnmatchedOnes) {
    const Conf conf = parsed("text=#value2# of #value1#");
    EXPECT_EQ(conf.getPropf("text", 5, "three"), "three of 5");
    EXPECT_EQ(conf.getPropf("text", 5), "#value2# of 5");
    EXPECT_EQ(conf.getPropf("text", 1, 2, 3), "2 of 1");
    EXPECT_EQ(conf.getPropf("absent", 1), "");
}

using Texts = Driver;

TEST_F(Texts, OnlyAnUnguardedLookUpReportsAMissingKey) {
    std::vector<std::string> missing;
    Log::onMissing([&](std::string_view, std::string_view name) { missing.emplace_back(name); });
    const Conf* language = Conf::loadLanguage("lang_en.conf");
    EXPECT_EQ(tr("code.16000"), "Town Hall");
    EXPECT_EQ(language->getProp("with.fallback", "x"), "x");
    EXPECT_EQ(language->getPropInt("free.price"), 0);
    EXPECT_EQ(tr("no.such.text"), "");
    EXPECT_THAT(missing, ElementsAre("no.such.text"));
    Log::onMissing({});
}

TEST_F(Texts, ANumberThatTheFileMustGiveIsReportedWhenAbsent) {
    std::vector<std::string> missing;
    Log::onMissing([&](std::string_view kind, std::string_view name) {
        if (kind == "text") missing.emplace_back(name);
    });
    const Conf* language = Conf::loadLanguage("lang_en.conf");
    EXPECT_EQ(VIPInfo::getVIPExp(1, *language), 60);
    EXPECT_EQ(language->getPropNumber("vip.exp.0"), 0);
    EXPECT_EQ(VIPInfo::getVIPExp(3, *Conf::loadLanguage("lang_none.conf")), 0);
    EXPECT_THAT(missing, ElementsAre("vip.exp.0", "vip.exp.3"));
    Log::onMissing({});
    Conf::loadLanguage("lang_en.conf");
}

TEST_F(Texts, RichTextLaysRunsSideBySideAndCarriesAColourOverALineBreak) {
    Node* text = RichText::htmlColorLabels(
        "lost<font color=1,2,3 size=30>big</font><font color=255,0,0>red<br/>still<br/>too</font>", "", 20, 5);
    ASSERT_EQ(text->getChildrenCount(), 3);
    const auto runs = text->getChildren()[0]->getChildren();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0]->visibleText(), "big");
    EXPECT_EQ(runs[0]->getColor(), (Color{1, 2, 3}));
    EXPECT_EQ(static_cast<Label*>(runs[0])->getFontSize(), 30);
    EXPECT_EQ(runs[1]->getPosition().x, runs[0]->width());

    const Node* last = text->getChildren()[2];
    EXPECT_EQ(last->getPosition().y, -50);
    EXPECT_EQ(last->getChildren().at(0)->getColor(), (Color{255, 0, 0}));
    EXPECT_EQ(text->width(), last->width());
    EXPECT_EQ(text->height(), 75);
}

}  // namespace
