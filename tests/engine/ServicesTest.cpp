/*
 * Settings are written and read back, then lost to a damaged file; an HTTP request is sent to a
 * closed local port, and UTF-8 is converted both ways. The HTTP steps need their order: the
 * request ends first, and only frames() hands over its answer.
 */
#include <thread>

#include "Stage.h"
#include "engine/base/Files.h"
#include "engine/base/Utf8.h"
#include "engine/services/Http.h"
#include "engine/services/Settings.h"

namespace {

using Services = Stage;

TEST_F(Services, SettingsSurviveARestartAndADamagedFileGivesDefaults) {
    Settings::setInt("vrl_const.csv", -7);
    Settings::setString("name <1>", "关羽 & \"co\"");
    Settings::reload();
    EXPECT_EQ(Settings::getInt("vrl_const.csv"), -7);
    EXPECT_EQ(Settings::getString("name <1>"), "关羽 & \"co\"");

    // The file breaks off inside a tag, so the stored -7 is gone and the caller's fallback of 3
    // comes back.
    ASSERT_TRUE(Files::writeAtomically(tempDir() / "settings.xml", "<settings><setting key="));
    Settings::reload();
    EXPECT_EQ(Settings::getInt("vrl_const.csv", 3), 3);
}

TEST_F(Services, AnHttpRequestKeepsItsTargetUntilItsAnswerOnTheEngineThread) {
    const Weak<Node> target = Node::create();
    std::optional<HttpResponse> answer;
    Http::send({.url = "127.0.0.1:1/closed", .tag = "probe"}, target, [&](const HttpResponse& response) {
        EXPECT_TRUE(target);
        answer = response;
    });
    // Only a Weak refers to the node here, so it outlives this collection because the pending
    // request holds it.
    Object::collectUnused();
    while (Http::pendingCount() > 0) std::this_thread::yield();
    EXPECT_FALSE(answer);
    frames();
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->succeeded());
    EXPECT_EQ(answer->tag, "probe");
    EXPECT_FALSE(target);
}

TEST(Utf8, RoundTripsEveryLengthAndReplacesBrokenBytes) {
    EXPECT_EQ(Utf8::decode("aé城😀"), U"aé城😀");
    EXPECT_EQ(Utf8::encode(U"aé城😀"), "aé城😀");
    // The literal is split because \x would take the a as another hex digit. Each broken byte
    // gives one U+FFFD, two for the cut-off character.
    EXPECT_EQ(Utf8::decode("\xE5\x9F"
                           "a\xFF"),
              U"\uFFFD\uFFFDa\uFFFD");
}

}  // namespace
