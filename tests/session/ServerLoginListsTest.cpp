/*
 * Writes the largest lists into the stored account "ann" as JSON, then logs in once and compares
 * what arrives with what was written. The sizes come from the loaded tables where those set a
 * limit, and otherwise from the constants here or the server's own. All patches must come before
 * the WireClient is made, because its login is what makes the server send the lists.
 */
#include <set>

#include "data/rules/Arena.h"
#include "data/rules/Territory.h"
#include "server/modes/Standings.h"
#include "server/world/Player.h"
#include "support/game/WireClient.h"

namespace {

// What the server keeps at most, where it is no table's to say.
constexpr int kMostDefenceReports = 20;
constexpr int kMostTombstones = 150;
constexpr int kMostObstacles = 20;
constexpr int kRevengeLocks = 100;  // one on each player of the world, and more
// Each kind of record with an id starts 10'000 further on, so no two kinds share one: buildings
// from 20'000'000, heroes from 20'010'000.
constexpr uint64_t kFirstId = 20'000'000;

// Joins make(0) to make(count - 1) with commas and none at the end; a count of 0 gives an empty
// text, which still fits between JSON brackets. The result of make must be a std::string, since a
// plain literal is put in front of it with +.
template <class Make>
std::string listOf(size_t count, Make make) {
    std::string list;
    for (size_t i = 0; i < count; ++i) list += (i == 0 ? "" : ",") + make(i);
    return list;
}

// Each list that a login sends, at the most that the server can hold of it, comes whole within the client's frames.
class ServerLoginLists : public ServerTest {
protected:
    ServerLoginLists() : ServerTest({.prompts = true}) { server.finishGuide("ann"); }

    static int topLevel(int code) { return infos().buildingsInfo->getMaxLvModelData(code).lv; }

    template <class Make>
    void stage(std::string_view field, size_t count, Make make) {
        // Doubled braces are single ones in the output: the field "heroes" with two records a and
        // b gives {"heroes": [a,b]}.
        server.patch("ann", fmt::format(R"({{"{}": [{}]}})", field, listOf(count, make)));
    }

    // Every building that the highest town hall allows, and the obstacles that may stand besides.
    std::vector<std::pair<int, int>> largestTown() {
        const int townHall = topLevel(Code::TownHall);
        std::vector<std::pair<int, int>> town;
        for (const auto& [code, count] : infos().townHallLevelInfo->getTownHallLevelModelData(townHall)) {
            // Obstacles are left out here because the loop below adds them up to their own limit;
            // counting both would go beyond what may stand.
            if (!Const::isBuilding(code) || Const::isObstaclesBuilding(code)) continue;
            // Even where the table's top row says less, a building is staged with level 1 at
            // least.
            for (int i = 0; i < count; ++i) town.emplace_back(code, std::max(1, topLevel(code)));
        }
        for (int i = 0; i < kMostObstacles; ++i) town.emplace_back(Code::FirstObstacle, 1);
        return town;
    }

    static std::vector<int> heroCodes() {
        std::vector<int> codes;
        for (const auto& [code, row] : infos().heroInfo->getAllBaseHeroModelData()) {
            // The table holds more than heroes, as itemCodes shows by taking all of it, so both
            // questions are needed.
            if (Const::isHero(code) && !Const::isMaterial(code)) codes.push_back(code);
        }
        return codes;
    }

    // Souls, materials and pills.
    static std::vector<int> itemCodes() {
        // A set, because a pill may also be in the table. Twice the same key in the staged object
        // would make the reply shorter than the expected count.
        std::set<int> codes{Code::SmallExpPill, Code::MediumExpPill, Code::LargeExpPill};
        for (const auto& [code, row] : infos().heroInfo->getAllBaseHeroModelData()) codes.insert(code);
        return {codes.begin(), codes.end()};
    }
};

TEST_F(ServerLoginLists, EachComesWholeAtItsLargest) {
    std::string name;
    // Each of these characters takes three bytes in UTF-8, so twelve fill 36.
    for (int i = 0; i < 12; ++i) name += "曹";
    ASSERT_EQ(name.size(), 36u);  // the longest that a name may be
    // The store keeps each stray byte of a cut text as a replacement character, three bytes long.
    std::string troops;
    // Makes the text kLongestTroopsText characters long and three times as many bytes, which is
    // its largest size on the wire.
    for (size_t i = 0; i < server::kLongestTroopsText; ++i) troops += "\uFFFD";
    std::string heroes;
    for (int i = 0; i < Arena::kTeamSize; ++i) heroes += "26999,100,5;";
    const int64_t now = server.now();

    const auto town = largestTown();
    stage("buildings", town.size(), [&](size_t i) {
        return fmt::format(R"({{"id": {}, "code": {}, "level": {}}})", kFirstId + i, town[i].first, town[i].second);
    });
    const auto heroList = heroCodes();
    stage("heroes", heroList.size(), [&](size_t i) {
        return fmt::format(R"({{"id": {}, "code": {}, "level": 1, "star": 1}})", kFirstId + 10'000 + i, heroList[i]);
    });
    const auto items = itemCodes();
    // Items are an object keyed by code, not an array, so stage cannot write them; the revenge
    // locks below are the same.
    server.patch("ann", fmt::format(R"({{"items": {{{}}}}})", listOf(items.size(), [&](size_t i) {
                                        return fmt::format(R"("{}": 999)", items[i]);
                                    })));
    // Forty to a row, so no two share a place: number 0 is at column 0, row 0, and number 149 at
    // column 29, row 3.
    stage("tombstones", kMostTombstones,
          [](size_t i) { return fmt::format(R"({{"column": {}, "row": {}}})", i % 40, i / 40); });
    server.patch("ann", fmt::format(R"({{"revengeLocks": {{{}}}}})", listOf(kRevengeLocks, [&](size_t i) {
                                        // An hour ahead, so that no lock has run out by the time
                                        // of the login.
                                        return fmt::format(R"("{}": {})", 1001 + i, now + 3600);
                                    })));
    stage("reports", kMostDefenceReports, [&](size_t i) {
        return fmt::format(R"({{"battleId": {}, "time": {}, "attackerName": "{}", "troops": "{}", "stars": 3}})",
                           kFirstId + 20'000 + i, now, name, troops);
    });
    // The number of towns follows the level of this building, so its top level gives the most.
    const int cities = Territory::townsAllowed(topLevel(Code::Fenghuotai));
    const std::string cityList = listOf(cities, [&](size_t i) {
        return fmt::format(R"({{"id": {}, "code": 101, "townHallLevel": 2, "productionStart": {}}})",
                           kFirstId + 30'000 + i, now);
    });
    const std::string cityReportList = listOf(server::kReportsKept, [&](size_t i) {
        return fmt::format(R"({{"id": {}, "time": {}, "attackerName": "{}", "troops": "{}", "cityCode": 101}})",
                           kFirstId + 40'000 + i, now, name, troops);
    });
    // Both lists lie within one object, holdings, and are written together.
    server.patch("ann",
                 fmt::format(R"({{"holdings": {{"cities": [{}], "reports": [{}]}}}})", cityList, cityReportList));
    const std::string arenaReportList = listOf(server::kReportsKept, [&](size_t i) {
        return fmt::format(R"({{"id": {}, "time": {}, "attackerName": "{}", "heroes": "{}", "placesLost": 99}})",
                           kFirstId + 50'000 + i, now, name, heroes);
    });
    server.patch("ann", fmt::format(R"({{"arena": {{"rank": 1, "reports": [{}]}}}})", arenaReportList));

    WireClient ann(server, "ann");
    for (const MessageHead& head : ann.heads()) EXPECT_EQ(head.m_errorId, ErrorId::None) << head.m_msgId;
    // The defence reports end a login, so this shows that the server got through all lists before
    // them. It must hold before the replies are read below.
    ASSERT_EQ(ann.ids().back(), static_cast<int>(Reply::DefenceReports));
    EXPECT_EQ(ann.latest<reply::Buildings>().items.size(), town.size());
    EXPECT_EQ(ann.latest<reply::Heroes>().items.size(), heroList.size());
    EXPECT_EQ(ann.latest<reply::Items>().items.size(), items.size());
    EXPECT_EQ(ann.latest<reply::Tombstones>().items.size(), size_t{kMostTombstones});
    EXPECT_EQ(ann.latest<reply::Cities>().items.size(), size_t(cities));
    EXPECT_EQ(ann.latest<reply::RevengeLocks>().items.size(), size_t{kRevengeLocks});
    const auto cityReports = ann.latest<reply::CityReports>().items;
    ASSERT_EQ(cityReports.size(), server::kReportsKept);
    // All staged reports have the same long texts, so the last one stands for the rest whatever
    // their order, and it is the one that a cut would hit.
    EXPECT_EQ(cityReports.back().troops, troops);
    EXPECT_EQ(cityReports.back().attackerName, name);
    const auto arenaReports = ann.latest<reply::ArenaReports>().items;
    ASSERT_EQ(arenaReports.size(), server::kReportsKept);
    EXPECT_EQ(arenaReports.back().heroes, heroes);
    const auto defenceReports = ann.latest<reply::DefenceReports>().items;
    ASSERT_EQ(defenceReports.size(), size_t{kMostDefenceReports});
    EXPECT_EQ(defenceReports.back().troops, troops);
    // The lists that the tables bound come as they always do; the mail, which nothing bounds, comes in parts.
    EXPECT_FALSE(ann.latest<reply::Achievements>().items.empty());
    EXPECT_FALSE(ann.latest<reply::CampaignProgress>().items.empty());
}

}  // namespace
