/*
 * Runs a server on a data directory and talks to it as a client would, through WireClient on the
 * game port and through web on its pages. The session tests cover the order of replies, bans,
 * displaced logins, framing and what is kept over a kill; the others cover seeded towns, the
 * language of names, update files and feedback. ServerSession and ServerWeb are the same fixture
 * under two names. Several tests stop, restart or move the clock of their server, so the order of
 * steps within them matters.
 */
#include <fstream>

#include "data/rules/Conf.h"
#include "data/rules/Footprint.h"
#include "data/rules/md5.h"
#include "engine/base/Files.h"
#include "support/game/WireClient.h"

namespace {

using namespace std::string_literals;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using ServerSession = ServerTest;
using ServerWeb = ServerTest;

// The full sequence is compared, so a reply that is added, dropped or moved fails here. A reload
// sends fewer, without the login's own 40000.
TEST_F(ServerSession, LoginAndReloadSendTheStateInTheOrderTheClientNeeds) {
    WireClient client(server, "ann");
    EXPECT_THAT(client.ids(), ElementsAre(40000, 40001, 40100, 40101, 40106, 40208, 40401, 40109, 40119, 40112, 40113,
                                          40800, 40902, 41300, 41302, 41309, 41303, 41304, 41101, 41600, 41400, 41403,
                                          41704, 41703, 41803, 41900, 41902, 40604, 40602));
    // The two numbers joined by | are 0 only when both are: a login's replies carry neither a
    // sequence number nor an error.
    for (const MessageHead& head : client.heads()) EXPECT_EQ(head.m_seqId | head.m_errorId, 0) << head.m_msgId;
    const PlayerDto player = client.latest<reply::Player>().dto;
    EXPECT_EQ(player.m_silver, 500);
    EXPECT_EQ(player.m_serverTime, static_cast<uint64_t>(server.now()));
    // The reset is 14 * 3600 = 50400 seconds away, which holds only while the test's clock starts
    // at this time of day.
    EXPECT_EQ(player.m_dailyResetTime, server.now() + 14 * 3600);

    client.reload();
    EXPECT_THAT(client.ids(), ElementsAre(40001, 40100, 40101, 40106, 40109, 40112, 40902, 41300, 41304, 41704, 40113));
    // The first reply of a reload carries the number of the request, unlike those of a login.
    EXPECT_EQ(client.heads().front().m_seqId, client.lastSeqId());

    server.dropConnections();
    // Coming back after a lost connection brings the login reply alone; the state is not sent
    // again.
    EXPECT_THAT(WireClient(server, "ann", true).ids(), ElementsAre(40000));
}

TEST_F(ServerSession, ABannedAccountLearnsUntilWhenAndWhy) {
    server.ban("ann", server.now() + 100, "cheating at dice");
    WireClient client(server);
    EXPECT_EQ(client.send(request::Login{.account = "ann"}), ErrorId::Banned);
    EXPECT_EQ(client.latest<reply::Login>().banEndTime, server.now() + 100);
    EXPECT_EQ(client.latest<reply::Login>().banReason, "cheating at dice");
    // A reload by a client whose login was refused gets no answer, but its connection stays open
    // and is used again below.
    client.reload();
    EXPECT_THAT(client.ids(), IsEmpty());
    EXPECT_FALSE(client.closedByServer());

    // Exactly the 100 seconds of the ban: at its end second it no longer holds.
    server.advance(100);
    EXPECT_EQ(client.send(request::Login{.account = "ann"}), ErrorId::None);
    // The bytes FF and FE occur nowhere in UTF-8, so the second account is not valid text.
    for (const char* account : {"", "\xFF\xFE"}) {
        EXPECT_EQ(WireClient(server).send(request::Login{.account = account}), ErrorId::BadAccount);
    }
}

TEST_F(ServerSession, ASecondLoginDisplacesTheFirstForGood) {
    WireClient first(server, "ann");
    WireClient second(server, "ann");
    // The first client has to read before it can notice that its connection was closed.
    first.receive();
    EXPECT_TRUE(first.closedByServer());
    // A relogin, unlike a plain login, does not displace the one who is online. Otherwise two
    // clients that reconnect by themselves would keep throwing each other out.
    EXPECT_EQ(WireClient(server).send(request::Login{.account = "ann", .relogin = 1}), ErrorId::PlayerOnline);
    EXPECT_EQ(second.player().m_silver, 500);
}

TEST_F(ServerSession, FramesAreCutWhereverTheyAreSplit) {
    WireClient client(server);
    const std::string login = wire::encode(request::Login{.account = "ann"}).enpacket();
    // One byte at a time, so the server has to gather the frame over many reads before it can
    // answer.
    for (const char byte : login) client.sendBytes({&byte, 1});
    EXPECT_EQ(client.ids().back(), 40602);
    // The s suffix keeps the zero bytes; a plain C string would end at the first of them.
    const std::string heartbeat = "\xFF\xFF\0\0\0\0\0\0\x66\0\0\0\x07\0\0\0\0\0\0\0"s;
    // Two frames in one piece must give two answers.
    client.sendBytes(heartbeat + heartbeat);
    EXPECT_THAT(client.ids(), ElementsAre(202, 202));
}

TEST_F(ServerSession, AMalformedFrameClosesOnlyItsOwnConnection) {
    WireClient bystander(server, "bob");
    // Only the length differs between the framed cases. The last one, 2, fits the "ab" that
    // follows it, so there the content is refused and not the framing.
    const auto head = [](const std::string& length) {
        return "\xFF\xFF\0\0"s + length + "\x87\x4E\0\0\1\0\0\0\0\0\0\0"s;
    };
    for (const std::string& bytes : {"GET / HTTP/1.1\r\nHost: here\r\n\r\n"s, head("\xFF\xFF\xFF\xFF"s),
                                     head("\xFF\xFF\xFF\x7F"s), head("\2\0\0\0"s) + "ab"}) {
        // Each case needs a new login, since the one before lost its connection.
        WireClient client(server, "ann");
        client.sendBytes(bytes);
        EXPECT_TRUE(client.closedByServer()) << testing::PrintToString(bytes);
    }
    EXPECT_EQ(bystander.player().m_silver, 500);
}

TEST_F(ServerSession, WhatWasAnsweredSurvivesAKill) {
    WireClient before(server, "ann");
    ASSERT_EQ(before.send(request::SetPlayerName{"玄德"}), ErrorId::None);
    before.send(request::MoveBuilding{before.building(Code::TownHall).uid, 10, 20});
    // Taken after the move and before the kill, to be compared record by record with what the
    // restarted server sends.
    const BuildingRecords town = before.current<reply::Buildings>().items;
    server.kill();
    server.start();

    WireClient after(server, "ann");
    EXPECT_EQ(after.player().m_playerName, "玄德");
    EXPECT_EQ(after.building(Code::TownHall).column, 10);
    EXPECT_EQ(after.latest<reply::Buildings>().items, town);
    WireClient other(server, "bob");
    // That a name is taken must outlast the kill as well, not just the name of its owner.
    EXPECT_EQ(other.send(request::SetPlayerName{"玄德"}), ErrorId::NameTaken);
    EXPECT_EQ(other.send(request::SetPlayerName{" "}), ErrorId::BadName);
}

TEST_F(ServerSession, ANameOnceAcceptedStaysWhileRefusedOnesDoNotCount) {
    // The client lives only for this line, so the name stays taken while its owner is offline.
    ASSERT_EQ(WireClient(server, "bob").send(request::SetPlayerName{"孟德"}), ErrorId::None);
    WireClient client(server, "ann");
    // The guide's naming step tries again after a refusal, and may send an accepted name twice.
    const std::pair<std::string, int> attempts[] = {{" ", ErrorId::BadName},
                                                    {"孟德", ErrorId::NameTaken},
                                                    {"玄德", ErrorId::None},
                                                    {"玄德", ErrorId::None},
                                                    {"云长", ErrorId::BadName}};
    // The order matters: two refusals leave the name open, the first success settles it, the same
    // name again is accepted, and a different one is refused.
    for (const auto& [name, error] : attempts) EXPECT_EQ(client.send(request::SetPlayerName{name}), error) << name;
    EXPECT_EQ(client.player().m_playerName, "玄德");
}

TEST_F(ServerSession, ASecondServerOnTheSameDirectoryIsRefused) {
    EXPECT_THAT(server.refusalToStart(), HasSubstr("another server is already using"));
}

TEST_F(ServerSession, EverySeededTownIsSound) {
    std::vector<std::string> accounts{"ann", "veteran"};
    for (int number = 1; number <= 54; ++number) accounts.push_back(fmt::format("computer{}", number));
    // Shared by all 56 accounts, so an id must be unique over the whole world and not just within
    // a town.
    std::set<uint64_t> ids;
    std::set<int> townHallLevels;
    for (const std::string& account : accounts) {
        SCOPED_TRACE(account);
        WireClient client(server, account);
        const int townHall = client.latest<reply::Player>().townHallLevel;
        townHallLevels.insert(townHall);
        std::map<int, int> counts;
        Grid::Cells covered{};
        for (const _BuildingDtoData& building : client.latest<reply::Buildings>().items) {
            EXPECT_TRUE(building.uid > 10'000'000 && ids.insert(building.uid).second);
            // Traps have their sizes in a table of their own.
            const int size = Const::isTrapsBuilding(building.code)
                                 ? infos().onceBuildingsInfo->getOnceBuildingModelData(building.code, 1).width
                                 : row(building.code, building.level).width;
            const Footprint area{{building.column, building.row}, size};
            // Stops the test here on failure, because the cells below are used as indexes into the
            // grid.
            ASSERT_TRUE(size > 0 && area.isBuildable()) << building.code;
            for (int cell = 0; cell < size * size; ++cell) {
                // With size 3, cell 5 is one row down and two columns on (5 / 3 and 5 % 3). The
                // value from before the increment must be 0, so a second building on the same cell
                // fails.
                ASSERT_EQ(covered[area.firstRow() + cell / size][area.firstColumn() + cell % size]++, 0)
                    << building.code;
            }
            // Obstacles have no part in what the town hall allows.
            if (!Const::isObstaclesBuilding(building.code)) ++counts[building.code];
        }
        for (const auto& [code, count] : counts) {
            EXPECT_LE(count, infos().townHallLevelInfo->getBuildingNumForTownLevel(townHall, code)) << code;
        }
        // Towns above town hall level 2 need at least 20 walls; a code that was never counted
        // reads as 0.
        EXPECT_TRUE(townHall <= 2 || counts[Code::Wall] >= 20);
    }
    EXPECT_EQ(townHallLevels.size(), 18u);
}

TEST_F(ServerWeb, LeadsAClientToTheGamePort) {
    const std::string address = fmt::format("127.0.0.1:{}", server.gamePort());
    EXPECT_THAT(web("/login.php", "platform=android").body, testing::StartsWith(address));
    EXPECT_THAT(web("/serverList.php", "platform=android").body, HasSubstr(R"("ipInfo":")" + address));
    // The sid decodes to "local:ann b", and the account handed back is what follows the colon,
    // blank included.
    EXPECT_EQ(web("/sdk/android_qx/VerifySessionClient.php?sid=local%3Aann%20b").body, "true,0,1,0,0,ann b");
    EXPECT_THAT(web("/sdk/android_qx/VerifySessionClient.php?sid=").body, testing::StartsWith("false,"));
}

// The server writes in the language that it is started in; the lords it seeded keep their names in another.
class ServerWords : public ServerTest {
protected:
    // The default argument lets TEST_F make the fixture, which it can do only without arguments.
    explicit ServerWords(const char* language = "zh") : ServerTest({.language = language}) {}

    std::string realms() { return web("/serverList.php", "platform=android").body; }
    std::string lord(std::string_view account) { return server.player(account); }
    // What all hear when "ann", who has no name yet, buys the pack that brings Da Qiao.
    std::string heroAnnouncement() {
        WireClient buyer(server, "ann");
        // The buyer must be online before the payment, as the notice goes out at once. Each call
        // uses a new order number, so the second purchase of a test is not the first one over
        // again.
        web("/sdk/android_qx/PayCallbackNotify.php", fmt::format("order={}_ann_102_1_1_10125", ++m_orders));
        buyer.receive();
        return buyer.latest<reply::ScrollNotice>().value;
    }
    // Stands in for the missing name: the notice says "主公" or "Lord " followed by this number.
    std::string annsNumber() { return std::to_string(WireClient(server, "ann").player().m_playerId); }

private:
    int m_orders = 0;
};

// Chooses the language by its type, since a test cannot pass one to its fixture.
class EnglishServerWords : public ServerWords {
protected:
    EnglishServerWords() : ServerWords("en") {}
};

TEST_F(ServerWords, AChineseWorldKeepsItsLordsWhenTheServerTurnsToEnglish) {
    EXPECT_THAT(realms(), AllOf(HasSubstr(R"("name":"桃园结义")"), HasSubstr(R"("name":"赤壁鏖兵")")));
    EXPECT_THAT(lord("computer1"), HasSubstr(R"("name":"黄巾小校")"));
    EXPECT_THAT(lord("veteran"), HasSubstr(R"("name":"常胜将军")"));
    EXPECT_THAT(heroAnnouncement(), AllOf(HasSubstr("主公" + annsNumber()), HasSubstr("喜得名将"), HasSubstr("大乔")));

    server.setLanguage("en");
    // The language counts from the start of the server, so it has to be started again. Realm names
    // and notices follow it, while the lords were written into the world when it was seeded.
    server.restart();
    EXPECT_THAT(realms(), AllOf(HasSubstr(R"("name":"Peach Garden Oath")"), Not(HasSubstr("桃园"))));
    EXPECT_THAT(heroAnnouncement(),
                AllOf(HasSubstr("Lord " + annsNumber()), HasSubstr(" has won the service of "), HasSubstr("Da Qiao")));
    EXPECT_THAT(lord("computer1"), HasSubstr(R"("name":"黄巾小校")"));
    EXPECT_THAT(lord("veteran"), HasSubstr(R"("name":"常胜将军")"));
}

TEST_F(EnglishServerWords, AnEnglishWorldIsSeededWithEnglishLords) {
    EXPECT_THAT(realms(), HasSubstr(R"("name":"Red Cliffs Ablaze")"));
    EXPECT_THAT(lord("computer1"), HasSubstr(R"("name":"Yellow Turban Cadet")"));
    EXPECT_THAT(lord("computer54"), HasSubstr(R"("name":"The Peerless")"));
    EXPECT_THAT(lord("veteran"), HasSubstr(R"("name":"Ever-Victorious")"));
}

TEST_F(ServerWeb, ServesTheTablesInItsUpdatesFolderAndNothingElse) {
    const std::string base = "/android/1.1.8/gamedata/";
    EXPECT_EQ(web(base + "gdcheck.php").body, "");
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // server reads it.
    std::ofstream(server.dataDir() / "updates/vrl_const.csv") << "name,value\n";
    // Lists each file with a number after its name, where the empty folder gave an empty body.
    EXPECT_THAT(web(base + "gdcheck.php").body, testing::MatchesRegex("vrl_const\\.csv=[0-9]+"));
    EXPECT_EQ(web(base + "vrl_const.csv").body, "name,value\n");
    // The first two lead out of the folder, the second only once %2F is decoded to a slash; the
    // third is a table that was not put there.
    for (const char* name : {"../world.db", "..%2Fworld.db", "kxl_shop.csv"})
        EXPECT_EQ(web(base + name).status, 404) << name;
}

TEST_F(ServerWeb, KeepsOnlyFeedbackThatIsSigned) {
    Conf settings("sys.conf");
    settings.load();
    // The signed text runs the role name, account and level together: "Ann", 7 and 3. The second
    // request says account 8, so the same sign no longer fits.
    const std::string sign = MD5String("Ann73feedback&" + settings.getProp("sys.feedBackKey") + "&");
    EXPECT_EQ(web("/feedback.php", "account=7&content=good%0Agame&level=3&role_name=Ann&sign=" + sign).status, 200);
    EXPECT_EQ(web("/feedback.php", "account=8&content=forged&level=3&role_name=Ann&sign=" + sign).status, 403);
    // The %0A sent above is a line break, and the log has a blank in its place, so an entry stays
    // on one line.
    EXPECT_THAT(engine::Files::read(server.dataDir() / "feedback.log").value_or(""),
                testing::AllOf(HasSubstr("content=good game"), testing::Not(HasSubstr("forged"))));
}

}  // namespace
