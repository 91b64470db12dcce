// What is left of a player's progress after kills, damaged files and a full disk. WT_KILLS sets how often to kill.
#include <fmt/format.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <memory>
#include <random>
#include <thread>

#include "data/rules/FormulaUtil.h"
#include "data/rules/StringUtil.h"
#include "engine/base/Files.h"
#include "engine/services/Settings.h"
#include "net/DataInteraction.h"
#include "support/game/FullDisk.h"
#include "support/game/Journey.h"
#include "support/game/WireClient.h"

namespace {

using testing::HasSubstr;

// Text that is not a number counts as 0, and then the loops over kills do not run at all.
int killCount(int usually) {
    const char* wanted = std::getenv("WT_KILLS");
    return wanted ? std::atoi(wanted) : usually;
}

// Both ends are included. The seed is fixed, so each run of the program draws the same series.
int anyUpTo(int most) {
    static std::mt19937 chance(1);
    return std::uniform_int_distribution(0, most)(chance);
}

using ServerDurability = ServerTest;

TEST_F(ServerDurability, KilledAtRandomItKeepsEveryAnsweredPurchaseAndNoHalfOne) {
    constexpr int kBurst = 40, kSilver = 10;
    const int price = FormulaUtil::resouce2Yuanbao(kSilver);
    // With a price of 0 the comparison of gold below would prove nothing.
    ASSERT_GT(price, 0);
    server.patch("ann", R"({"guide": {"finished": true}, "silver": 0, "gold": 1000000})");
    server.setLevel("ann", Code::TownHall, 5);
    // The storage gives the bought silver room, since a purchase cut short by a full store would
    // upset the count.
    server.addBuilding("ann", Code::SilverStorage, 10);

    for (int kill = 0; kill < killCount(10); ++kill) {
        SCOPED_TRACE(kill);
        WireClient client(server, "ann");
        const PlayerDto before = client.player();
        // A purchase has no reply, but the heartbeat behind it has.
        for (int purchase = 0; purchase < kBurst; ++purchase) {
            client.post(request::BuyResource{.resourceType = ResourceType::Silver, .amount = kSilver});
            client.post(request::Heartbeat{});
        }
        // Up to 10 milliseconds, so that the kill falls at a different point of the burst each
        // time.
        std::this_thread::sleep_for(std::chrono::microseconds(anyUpTo(10'000)));
        server.kill();
        // Replies sent before the kill can still be read afterwards, and they are the promises the
        // server has to keep.
        client.receive();
        const auto answered = std::ranges::count(client.ids(), static_cast<int>(Reply::Heartbeat));

        server.start();
        const PlayerDto after = WireClient(server, "ann").player();
        // The silver gained tells how many purchases survived: 250 more would be 25 of them.
        const int kept = (after.m_silver - before.m_silver) / kSilver;
        // More may be kept than were answered, because the server can die between saving a
        // purchase and replying to the heartbeat behind it.
        ASSERT_GE(kept, answered);
        ASSERT_LE(kept, kBurst);
        // Silver and gold have to be saved together. A purchase with only one side written breaks
        // this equation.
        ASSERT_EQ(before.m_gold - after.m_gold, kept * price);
    }
}

TEST_F(ServerDurability, ADamagedDatabaseIsNamedAndLeftAsItIs) {
    server.restart();
    server.finishGuide("ann");
    server.kill();  // which leaves a journal
    const auto file = server.dataDir() / "world.db";
    const std::string sound = Files::read(file).value();
    constexpr size_t kPage = 4096;
    const size_t aPlayer = sound.find(R"("account":"computer7")");
    ASSERT_NE(aPlayer, std::string::npos);

    // Replaces the quotation mark before the word account, which leaves a record that is no longer
    // valid JSON in a file that is otherwise whole.
    const std::string unreadablePlayer = std::string(sound).replace(aPlayer, 1, "?");
    // Dividing and multiplying rounds down to the start of the page: offset 10000 becomes 8192.
    // That whole page is then overwritten.
    const std::string lostPage = std::string(sound).replace(aPlayer / kPage * kPage, kPage, kPage, '\xFF');
    for (const std::string& damaged : {unreadablePlayer, lostPage, sound.substr(0, sound.size() / 2)}) {
        ASSERT_TRUE(Files::writeAtomically(file, damaged));
        EXPECT_THAT(server.refusalToStart(), HasSubstr("world.db is damaged"));
        // The refused start must not change a single byte, so that whatever can still be rescued
        // stays there.
        EXPECT_TRUE(Files::read(file) == damaged);
    }

    // With the sound bytes back the server starts and still knows the player, so it was the damage
    // that stopped it.
    ASSERT_TRUE(Files::writeAtomically(file, sound));
    server.start();
    EXPECT_THAT(server.player("ann"), HasSubstr(R"("finished":true)"));
    server.stop();

    // A page of plain letters, which is no database at all, gets the same refusal and is not
    // replaced by a new world.
    const std::string noDatabase(kPage, 'x');
    ASSERT_TRUE(Files::writeAtomically(file, noDatabase));
    EXPECT_THAT(server.refusalToStart(), HasSubstr("world.db is damaged"));
    EXPECT_TRUE(Files::read(file) == noDatabase);
}

TEST_F(ServerDurability, ANewWorldOnAFullDiskIsRefusedWithTheReason) {
    server.kill();
    // Without its directory the server has to create a world, which needs room on the disk.
    std::filesystem::remove_all(server.dataDir());
    {
        // The disk is full only until the end of this block.
        const FullDisk full;
        EXPECT_THAT(server.refusalToStart(), HasSubstr("is the disk full?"));
    }
    // The failed attempt must leave nothing behind that hinders the next start.
    server.start();
    server.finishGuide("ann");
    EXPECT_THAT(server.player("ann"), HasSubstr(R"("finished":true)"));
}

// Another server, started on any free port while this one was down, may have been given one of its ports.
TEST_F(ServerDurability, ARestartTakesNewPortsOrWaitsForItsOwnWhileAGameHoldsThem) {
    // Listens on the loopback port, as that other server would, until it is destroyed.
    struct Squatter {
        explicit Squatter(int port) : socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_port = htons(static_cast<uint16_t>(port));
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            const int on = 1;
            // Lets the port be bound even while old connections of the killed server are still
            // closing.
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
            // True only if both calls succeed. The tests assert it, since without a real listener
            // they would prove nothing.
            taken = bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
                    listen(socket, 1) == 0;
        }
        ~Squatter() { close(socket); }
        int socket;
        bool taken = false;
    };

    const int oldPort = server.httpPort();
    server.kill();
    {
        // Holds the port until the server has started, which forces it to choose another.
        const Squatter squatter(oldPort);
        ASSERT_TRUE(squatter.taken);
        server.start();
    }
    EXPECT_NE(server.httpPort(), oldPort);
    EXPECT_THAT(web("/serverList.php", "platform=android").body, HasSubstr("serverList"));

    // From here on the server has to come back on the same port, even if it must wait for it.
    server.keepPorts();
    const int keptPort = server.httpPort();
    server.kill();
    // Kept by pointer, so that the thread below can release the port while the server is starting.
    auto squatter = std::make_unique<Squatter>(keptPort);
    ASSERT_TRUE(squatter->taken);
    std::thread leaving([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        squatter.reset();
    });
    server.start();
    // The thread uses locals of this test by reference, so it has to end before they do.
    leaving.join();
    EXPECT_EQ(server.httpPort(), keptPort);
    EXPECT_THAT(web("/serverList.php", "platform=android").body, HasSubstr("serverList"));
}

class GameDurability : public Journey {
protected:
    // The mine gives each life something to collect, and the storage gives the silver room.
    GameDurability() {
        server.setLevel(kPlayer, Code::TownHall, 5);
        server.addBuilding(kPlayer, Code::SilverMine, 1);
        server.addBuilding(kPlayer, Code::SilverStorage, 11);
    }

    // One line for each entry of the snapshot, the form in which playUntilKilled reads the note
    // back.
    std::string town() { return fmt::format("{}", fmt::join(snapshot(), "\n")); }

    // One life of the game, in a process of its own: it finds the town as the last one left it, and collects silver.
    // Some lives end while loading, the others in the town.
    void playUntilKilled(bool whileLoading, int frameCount) {
        // This process began with the settings the test held in memory, which know nothing of what
        // earlier lives saved.
        Settings::reload();
        if (whileLoading) {
            launch();
            waitForFirstPage();
            pressStart();
        } else {
            logIn();
            const auto note = Files::writableDir() / "town.txt";
            // Obstacles grow meanwhile, so there may be more than was left.
            const auto found = snapshot();
            // The first life finds no note. The empty text then holds no line to look for.
            for (const std::string& line : StringUtil::split(Files::read(note).value_or(""), "\n")) {
                if (!line.empty() && std::ranges::count(found, line) == 0) die("lost: " + line);
            }
            const int before = player().m_silver;
            tapBuilding(building(Code::SilverMine));
            settle();
            // The clock went on by an hour before this life, so the mine must have had something
            // to give.
            if (player().m_silver <= before) die("nothing was collected");
            // Written after the silver was collected, so the next life is measured against the
            // town as it is now.
            if (!Files::writeAtomically(note, town())) die("cannot leave a note");
            // Its replies will find nobody.
            DataInteraction::getInstance()->reGetPlayerData({});
        }
        frames(frameCount);
        // This signal cannot be caught, so no destructor or exit handler gets to save anything.
        std::raise(SIGKILL);
    }

    // Ends with an ordinary exit code instead of the signal, which makes the ASSERT_EXIT around
    // this life fail and show the reason.
    [[noreturn]] static void die(const std::string& why) {
        fmt::print(stderr, "{}\n", why);
        std::_Exit(1);
    }
};

TEST_F(GameDurability, KilledAtRandomItFindsItsTownAgain) {
    const int lives = killCount(4);
    for (int life = 1; life <= lives; ++life) {
        jumpClock(3600);
        // The server has to follow the jump, or it would not agree that an hour's silver is there.
        server.setClock(Clock::seconds());
        // With four lives only the second ends while loading. The last one always reaches the
        // town, so that what the others left is checked.
        const bool whileLoading = life % 3 == 2 && life < lives;
        // Drawn before the new process starts, because a number drawn inside it would not advance
        // the series here.
        const int frameCount = anyUpTo(20);
        ASSERT_EXIT(playUntilKilled(whileLoading, frameCount), testing::KilledBySignal(SIGKILL), "") << life;
    }
}

TEST_F(GameDurability, AFullDiskIsToldAndCostsOnlyWhatCouldNotBeSaved) {
    logIn();
    skipHours(1);
    // Taken after the hour has passed and before the tap, so it shows the town without the
    // collection that is about to fail.
    const auto before = snapshot();
    server.setDiskFull(true);
    tapBuilding(building(Code::SilverMine));
    await("the prompt", [this] { return findText(tr("network.error.16")) != nullptr; });
    saveShot("disk_full");

    // There must be room again before the prompt is confirmed, since that leads back to the first
    // page and a new login.
    server.setDiskFull(false);
    tapKey("btn.confirm");
    waitForFirstPage();
    pressStart();
    waitForTown();
    // The collection that could not be saved is undone, and everything else is as it was.
    EXPECT_EQ(snapshot(), before);
}

}  // namespace
