/*
 * Sends requests straight to the server, with no panels in between, and checks the rules the
 * server keeps by itself: a refused request changes nothing, and recruiting stops when the hall is
 * full.
 */
#include "data/rules/HeroGrowth.h"
#include "support/game/WireClient.h"

namespace {

constexpr int kLiaoHua = 25001;
constexpr uint64_t kHeroId = 77;

class ServerHeroes : public ServerTest {
protected:
    ServerHeroes() {
        // The client member is built before this body runs, so the player's gold, items and hero
        // are set when the client already exists.
        server.patch("ann", R"({"gold":1000000,"items":{"24100":2,"25045":1,"25001":19},
            "heroes":[{"id":77,"code":25001,"level":1,"star":1,"skillLevel":1,"talentType":1,"talentLevel":1}]})");
    }
    WireClient client{server, "ann"};
};

TEST_F(ServerHeroes, RefusesWhatThePlayerCannotHaveAndChangesNothing) {
    // Uses up both free draws, so that a price of 0 is wrong from here on. The items are then set
    // back, because the prizes may have changed their counts.
    client.send(request::Recruit{RecruitKind::Silver, 0});
    client.send(request::Recruit{RecruitKind::Premium, 0});
    server.patch("ann", R"({"items":{"24100":2,"25045":1,"25001":19}})");
    const auto heroes = client.current<reply::Heroes>().items;
    const auto items = client.latest<reply::Items>().items;
    const int gold = client.player().m_gold;

    EXPECT_EQ(client.send(request::Recruit{RecruitKind::Silver, 0}), ErrorId::BadData);
    EXPECT_EQ(client.send(request::Recruit{RecruitKind::Premium, 0}), ErrorId::BadData);
    EXPECT_EQ(client.send(request::Recruit{RecruitKind::Silver, 1}), ErrorId::BadData);
    // No card is owned, and the million in gold does not stand in for it.
    EXPECT_EQ(client.send(request::Recruit{Code::GrandRecruitCard, 1688}), ErrorId::NoResources);
    EXPECT_EQ(client.send(request::Recruit{RecruitKind::SoulBox, 399}), ErrorId::VipOnly);
    // Two pills are owned. Each entry alone would pass, but together they ask for 3, so entries
    // for the same pill have to be added up.
    EXPECT_EQ(client.send(request::AddHeroExp{kHeroId, {{24100, 2}, {24100, 1}}}), ErrorId::NoExpPills);
    EXPECT_EQ(client.send(request::AddHeroExp{kHeroId, {{24100, -5}}}), ErrorId::NoExpPills);
    EXPECT_EQ(client.send(request::UpgradeHeroSkill{kHeroId, {{24100, 1}}}), ErrorId::BadData);
    // The star needs 20 souls and there are 19. They would be enough to compose a hero, so the
    // refusal that follows comes from the hero being owned already.
    EXPECT_EQ(client.send(request::UpgradeHeroStar{kHeroId}), ErrorId::BadSoulCount);
    EXPECT_EQ(client.send(request::ComposeHero{kLiaoHua}), ErrorId::BadData);
    EXPECT_EQ(client.send(request::ReplaceTalent{kHeroId}), ErrorId::BadData);
    EXPECT_EQ(client.send(request::PutHero{12345, kHeroId}), ErrorId::BadBuildingId);

    EXPECT_EQ(client.current<reply::Heroes>().items, heroes);
    EXPECT_EQ(client.latest<reply::Items>().items, items);
    EXPECT_EQ(client.player().m_gold, gold);
}

TEST_F(ServerHeroes, GrandRecruitsGiveNinePrizesAndNeverOverfillTheHall) {
    const size_t capacity = row(Code::Juyitang, 1).housingSpace;
    int recruits = 0;
    // Counts only accepted recruits, which the sum of gold at the end relies on. Even 200 of them
    // cost 337,600, so the gold cannot run out first.
    for (; recruits < 200 && client.send(request::Recruit{RecruitKind::Grand, 1688}) == ErrorId::None; ++recruits) {
        const auto result = client.latest<reply::Recruited>();
        ASSERT_EQ(result.heroes.size(), 9u);
        EXPECT_TRUE(result.resources.empty());
        // The last of the nine prizes is at least Rare.
        EXPECT_GE(result.heroes.back().quality, Quality::Rare);
    }
    const auto heroes = client.current<reply::Heroes>().items;
    std::set<int> codes;
    for (const _HeroDtoData& hero : heroes) codes.insert(hero.code);
    EXPECT_EQ(codes.size(), heroes.size());
    // Recruiting may end with one place still free, so both counts are accepted.
    EXPECT_THAT(heroes.size(), testing::AnyOf(capacity - 1, capacity));
    EXPECT_EQ(client.player().m_gold, 1'000'000 - 1688 * recruits);
}

}  // namespace
