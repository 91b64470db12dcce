#include <gtest/gtest-spi.h>

#include "Stage.h"
#include "engine/draw/Label.h"

namespace {

using ScriptGuard = Stage;

// A typing notes what the field holds after each key, so "a" and "ab" stand beside an account that holds them, and
// beside the game's own "--account".
TEST_F(ScriptGuard, AShortEnteredTextBreaksNeitherALongerOneNorAMarkOfTheGame) {
    noteEntered({"a", "ab", "abc", "player"});
    guardScript(Script::Chinese);
    scene->place(Label::create("当前账号：player\n用 --account 启动游戏可以换一个账号。", "", 20), {.at = {200, 200}});
    checkScript();

    scene->place(Label::create("当前账号：players", "", 20), {.at = {200, 100}});
    EXPECT_NONFATAL_FAILURE(checkScript(), "English on a Chinese screen: \"当前账号：players\"");
}

}  // namespace
