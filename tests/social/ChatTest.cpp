/*
 * Drives the chat panel by taps and typing against a test server, and checks both the screen and
 * the client's stored messages. A second player joins through a wire client, so a line can be
 * followed from one side to the other. Both tests log in and open the panel before they say
 * anything.
 */
#include "social/ChatPanel.h"
#include "support/game/Journey.h"
#include "support/game/WireClient.h"
#include "ui/Ui.h"

namespace {

class Chat : public Journey {
protected:
    void open() {
        tapPicture("chat_arrow_btn.png");
        advance(0.7f);
    }

    void say(const std::string& words) {
        tapPicture("chat_msg_input.png");
        type(words);
        tapPicture("chat_send_btn.png");
        advance(0.6f);
    }
};

TEST_F(Chat, TwoPlayersTalkAndARudeWordIsMasked) {
    server.patch("ann", R"({"name": "Ann"})");
    // What people wrote, and the rude word's mask over it.
    noteEntered({"Ann", "The Emperor", "Anyone there?", "you *, idiot"});
    WireClient ann(server, "ann");
    // Sent before the player logs in, so the panel has to show a message that was written earlier.
    ann.send(request::Chat{1, "The Emperor", "Anyone there?"});
    logIn();
    open();
    EXPECT_TRUE(findText("Anyone there?") && findText("Ann"));

    say("you idiot, idiot");
    ann.receive();
    // Only the first match is masked, and one star replaces the whole word.
    EXPECT_EQ(ann.latest<reply::Chat>().text, "you *, idiot");
    EXPECT_EQ(ann.latest<reply::Chat>().playerId, player().m_playerId);

    const char* const words = "主公息怒，有话好说。Let us be friends and march on the capital together.";
    noteEntered(words);
    ann.send(request::Chat{0, "", words});
    await("the answer", [this] { return findTextContaining("主公息怒"); });
    // Ann's greeting, the player's line and Ann's answer.
    EXPECT_EQ(database().publicChatDatas.size(), 3u);
    saveShot("chat");

    // The search stays inside the panel because the button that opens it uses the same picture.
    tap(findPicture("chat_arrow_btn.png", find<ChatPanel>()));
    advance(0.7f);
    EXPECT_TRUE(Navigator::panels().empty());
    open();
    // Opening the panel again must not request the history a second time.
    EXPECT_EQ(server.requestCount(static_cast<int>(Request::ChatHistory)), 1);
}

TEST_F(Chat, LongMessagesStayAtHomeAndLongerOnesBecomeAHint) {
    logIn();
    open();
    say("");
    EXPECT_TRUE(database().publicChatDatas.empty());
    say(std::string(120, 'a'));
    EXPECT_EQ(database().publicChatDatas.size(), 1u);
    // The 120 letters were stored locally without a request; the 200 below do send one.
    EXPECT_EQ(server.requestCount(static_cast<int>(Request::Chat)), 0);
    say(std::string(200, 'a'));
    EXPECT_TRUE(findText(tr("chat.msghint")));
    EXPECT_EQ(server.requestCount(static_cast<int>(Request::Chat)), 1);
}

}  // namespace
