// A device without room for the game's files: it says so, and keeps the files it had.
#include "data/rules/StringUtil.h"
#include "data/tables/Infos.h"
#include "engine/base/Files.h"
#include "engine/services/Settings.h"
#include "support/game/FullDisk.h"
#include "support/game/Journey.h"

namespace {

using FullDevice = Journey;

TEST_F(FullDevice, ASettingThatCannotBeSavedIsToldOnceAndTheFileKeepsWhatItHad) {
    constexpr std::string_view kProbe = "probe";
    logIn();
    const auto file = Files::writableDir() / "settings.xml";
    // Read before the disk fills up, to compare the whole file afterwards.
    const auto kept = Files::read(file);
    ASSERT_TRUE(kept);
    {
        // The disk is full only as long as this object lives, so the end of the block makes room
        // again.
        const FullDisk full;
        Settings::setString(kProbe, "0");
        Settings::setString(kProbe, "1");
        frames();
    }
    EXPECT_EQ(Files::read(file), kept);
    // The partly written copy must not be left behind next to the settings.
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".part"));
    EXPECT_TRUE(findText(tr("device.full.settings")));
    saveShot("settings_not_saved");

    // Play goes on, a second failure is not told again, and the next change that can be written is.
    tapKey("btn.confirm");
    frames();
    EXPECT_FALSE(findText(tr("device.full.settings")));
    EXPECT_TRUE(MainScene::existing());
    {
        const FullDisk full;
        Settings::setString(kProbe, "2");
        frames();
    }
    EXPECT_FALSE(findText(tr("device.full.settings")));
    Settings::setString(kProbe, "3");
    // Reading the file again shows that the value was really written and not just kept in memory.
    Settings::reload();
    EXPECT_EQ(Settings::getString(kProbe), "3");
}

TEST_F(FullDevice, ATableThatCannotBeSavedIsToldAndTheCopyBeforeIsKept) {
    const std::string table = "vrl_const.csv";
    const std::string shipped = *Files::readResource(table);
    // Renaming one constant makes the versions distinguishable: the device starts with "older",
    // the server offers "newer".
    const std::string older = StringUtil::replace(shipped, "perPhysicalAdd", "older");
    ASSERT_TRUE(Files::writeAtomically(tempDir() / table, older));
    ASSERT_TRUE(Files::writeAtomically(server.dataDir() / "updates" / table,
                                       StringUtil::replace(shipped, "perPhysicalAdd", "newer")));
    launch();
    waitForFirstPage();
    {
        const FullDisk full;
        pressStart();
        await("the prompt", [this] { return findText(tr("device.full")) != nullptr; });
    }
    saveShot("device_full");
    // The failed download must leave the earlier table complete, since the game still depends on
    // it.
    EXPECT_EQ(Files::read(tempDir() / table), older);

    tapKey("btn.confirm");
    waitForFirstPage();
    pressStart();
    waitForTown();
    // This name exists only in the server's table, so a value above 0 proves that the second
    // attempt saved and loaded the update.
    EXPECT_GT(infos().vrlConst->getConstValue("newer"), 0);
}

}  // namespace
