/*
 * Checks the naming step of the guide: which names are refused and by which side, what the box
 * does with too much text, and what the random button offers. The fixture plays a new account to
 * the rename box, and the tests type into it, accept, and dismiss the notices. The server's count
 * of naming requests tells a refusal made on the client from one that the server gave. The
 * player's own name must stay as it was until the server accepts a new one.
 */
#include <set>

#include "guide/Newcomer.h"
#include "net/wire/Requests.h"
#include "social/SensitiveWords.h"

class Naming : public Newcomer {
public:
    Naming() {
        // Set on the server before the login, since the client takes its town from there.
        server.setLevel(kNewcomer, Code::TownHall, 2);
        logIn(kNewcomer);
        playUntil("the decree", [this] { return find<RenameBox>() != nullptr; });
        advance(0.6f);
    }

    std::string shownName() { return find<RenameBox>()->getField()->getText(); }
    int requests() { return server.requestCount(static_cast<int>(Request::SetPlayerName)); }

    void enter(std::string_view name) {
        // The box may hold an earlier text, so it is erased key by key until it is empty. An empty
        // name therefore leaves the box empty, which one of the refusals relies on.
        tap(find<RenameBox>());
        while (!shownName().empty()) type("\b");
        type(name);
    }

    // The shot, when asked for, is named for the refusal's key.
    void dismissRefusal(const char* key, bool shot = false) {
        // Waits no longer than 2 for the notice. The shot takes the part of the key after its
        // first dot: palaceRename.nameIsExist gives naming-refused-nameIsExist.
        await(
            key, [&] { return findText(tr(key)) != nullptr; }, 2);
        if (shot)
            saveShot(
                fmt::format("naming-refused-{}", std::string_view(key).substr(std::string_view(key).find('.') + 1)));
        tapKey("btn.confirm");
        advance(0.6f);
    }
};

TEST_F(Naming, BadAndTakenNamesAreRefusedAndAGoodOneIsSealed) {
    struct Case {
        const char* name;
        const char* message;
        // A running total, so the order of the cases matters: the first three are stopped on the
        // client and leave it at 0, the control character gets as far as the server and makes it
        // 1, and the taken name makes it 2.
        int requestsSoFar;
    };
    for (const Case& refused :
         {Case{" ", "palaceRename.containInvalidText", 0}, Case{"", "palaceRename.nameNotNull", 0},
          Case{"大笨蛋王", "palaceRename.containSensitiveWord", 0},
          Case{"iiiiiiiiiiiiiiii\x01", "palaceRename.playerInputNameError", 1},
          Case{"刘玄德", "palaceRename.nameIsExist", 2}}) {
        enter(refused.name);
        tapKey("palaceRename.acceptDecree");
        dismissRefusal(refused.message, true);
        EXPECT_EQ(requests(), refused.requestsSoFar) << refused.message;
        EXPECT_FALSE(player().m_hasSetPlayerName);
    }

    enter("常山赵子龙");
    tapKey("palaceRename.acceptDecree");
    advance(0.7f);
    saveShot("naming-sealed");
    // Acceptance shows in two ways: the board of the next task comes up and the naming layer is
    // gone.
    await("the cannon's board", [this] { return findText(tr("title.11000")) && !find<TallHallRenameLayer>(); });
    logInAgain();
    EXPECT_EQ(player().m_playerName, "常山赵子龙");
    EXPECT_TRUE(findText(tr("title.11000")));
}

TEST_F(Naming, OnlyANameTheServerAcceptsBecomesThePlayers) {
    const std::string unnamed = player().m_playerName;
    tap(find<RenameBox>()->getRandomButton());
    // The random button fills only the box; the player's name is untouched.
    EXPECT_EQ(player().m_playerName, unnamed);
    enter("刘玄德");
    tapKey("palaceRename.acceptDecree");
    dismissRefusal("palaceRename.nameIsExist");
    EXPECT_EQ(player().m_playerName, unnamed);
    expectSameAfterLogin();
}

// However many keys are pressed past the box, one notice is left to close.
TEST_F(Naming, TypingPastTheBoxKeepsTheNameAndLeavesOneNotice) {
    const char* limit = "palaceRename.nameExceedTextNumberLimit";
    enter("一二三四五六七八九");
    // Nine characters are in the box already, so these 21 keys run past its limit. Some letters
    // may still fit, which is why only the beginning of the kept text is compared.
    type("abcdefghijklmnopqrstu");
    const std::string kept = shownName();
    EXPECT_THAT(kept, testing::StartsWith("一二三四五六七八九"));
    EXPECT_EQ(findAll([&](Node* node) { return node->visibleText() == tr(limit); }).size(), 1u);
    dismissRefusal(limit, true);
    // Closing one notice must not uncover another beneath it.
    EXPECT_FALSE(findText(tr(limit)));
    EXPECT_EQ(shownName(), kept);
    // The box must still work after the notice.
    tap(find<RenameBox>()->getRandomButton());
    EXPECT_NE(shownName(), kept);
}

TEST_F(Naming, RandomNamesVaryAndAreAllAcceptable) {
    std::set<std::string> names;
    // The width that a drawn name may take up; the 100 is held back from the width of the whole
    // box.
    const float room = find<RenameBox>()->width() - 100;
    for (int draw = 0; draw < 60; ++draw) {
        tap(find<RenameBox>()->getRandomButton());
        const std::string name = shownName();
        names.insert(name);
        // A space or a sensitive word would have the name refused on acceptance, so none may be
        // offered.
        EXPECT_FALSE(name.empty() || name.find(" ") != std::string::npos || SensitiveWords::foundIn(name)) << name;
        EXPECT_LE(find<RenameBox>()->getField()->width(), room) << name;
    }
    // Of 60 draws, at most 9 may repeat an earlier name.
    EXPECT_GT(names.size(), 50u);
}
