/*
 * Puts a tower or a trap in the middle of a staged field, sets units at measured distances from it
 * and compares the health they lose with the damage in the data tables. Ranges, radii and damage
 * are read from those tables, so most expectations follow a change of balance. `Towers` and
 * `Traps` are aliases of one fixture, which give the tests two suite names. The waits move the
 * battle on, so their order decides which hits a later `lost` has counted. A building whose end is
 * checked is held through `Weak`.
 */
#include "StagedFight.h"
#include "units/towers/GuardTower.h"
#include "units/towers/Tesla.h"
#include "units/towers/XBOW.h"

namespace {

using Towers = StagedFight;
using Traps = StagedFight;

TEST_F(Towers, EachHitsWhatItCanReachWithItsOwnDamage) {
    struct Case {
        int code;
        bool ground;
        bool air;
        bool splashes;
    };
    const Case cases[] = {
        {Code::TigerCannon, true, false, false}, {Code::ArrowTower, true, true, false},
        {Code::Mortar, true, false, true},       {Code::FireworksTower, false, true, false},
        {Code::UniverseTower, true, true, true}, {Code::Tesla, true, true, false},
        {Code::XBow, true, false, false},
    };
    for (const Case& tower : cases) {
        for (const bool flies : {false, true}) {
            SCOPED_TRACE(fmt::format("{} against {}", tower.code, flies ? "air" : "ground"));
            clearField();
            const buildingModelData& row = raise(tower.code, kMiddle)->getModel();
            const int code = flies ? Code::Imortal : Code::Pikka;
            // Stands 20 beyond the range, on the side away from the victim, so that splash around
            // the victim does not explain a loss here.
            const SoldierBase* outOfRange = dummy(code, offMiddle(-row.attackRange - 20));
            const SoldierBase* victim = dummy(code, offMiddle(300));
            // Stands 50 behind the victim and within splash: a splashing tower must take the full
            // blow from both, any other tower nothing from this one.
            const SoldierBase* beside = dummy(code, offMiddle(350));

            const int blow = (flies ? tower.air : tower.ground) ? row.damagePerHit : 0;
            EXPECT_EQ(nextLoss(victim, 4), blow);
            EXPECT_EQ(lost(beside), tower.splashes ? blow : 0);
            EXPECT_EQ(lost(outOfRange), 0);
        }
    }
}

TEST_F(Towers, ACannonKeepsItsPaceAndTurnsToTheNextWhenOneFalls) {
    const buildingModelData& row = raise(Code::TigerCannon, kMiddle)->getModel();
    SoldierBase* first = dummy(Code::Pikka, offMiddle(200));
    const SoldierBase* second = dummy(Code::Pikka, offMiddle(-300));
    nextLoss(first);
    // The first hit has just landed. Four and a half intervals hold four more, five in all, and
    // the spare half keeps the check away from the moment of a hit: at an `attackSpeed` of 1000
    // the hits come 1, 2, 3 and 4 s later, and the check at 4.5 s.
    advance(4.5f * row.attackSpeed / 1000);
    EXPECT_EQ(lost(first), 5 * row.damagePerHit);
    first->hurtMe(kSturdy);
    EXPECT_EQ(nextLoss(second, 2), row.damagePerHit);
}

TEST_F(Towers, ACatapultIsBlindUpClose) {
    const int blindRange = raise(Code::Mortar, kMiddle)->getMinAttackRange();
    EXPECT_EQ(nextLoss(dummy(Code::Pikka, offMiddle(blindRange - 10)), 6), 0);
}

TEST_F(Towers, AStoneWhoseCatapultFellHurtsNobodyAndReleasesIt) {
    // The handle must turn empty once the stone has let go of the fallen catapult, which a raw
    // pointer could not show.
    const Weak<Building> catapult = raise(Code::Mortar, kMiddle);
    const SoldierBase* victim = dummy(Code::Pikka, offMiddle(400));
    ASSERT_TRUE(waitUntil([&] { return catapult->isShotInFlight(); }));
    catapult->hurtMe(kSturdy);
    EXPECT_EQ(nextLoss(victim, 3), 0);
    EXPECT_FALSE(catapult);
}

TEST_F(Towers, ACrossbowSpendsItsBoltsExceptInTheCampaign) {
    auto* crossbow = static_cast<XBOW*>(raise(Code::XBow, kMiddle));
    // Without this the crossbow shoots at ground units alone, and the flyer would lose nothing.
    crossbow->setBothAirGround(true);
    crossbow->getDto().ammunition = 3;
    const SoldierBase* flyer = dummy(Code::Imortal, offMiddle(400));
    advance(4);
    EXPECT_EQ(lost(flyer), 3 * crossbow->getModel().damagePerHit);
    EXPECT_EQ(crossbow->getDto().ammunition, 0);
    EXPECT_FALSE(crossbow->isShotInFlight());

    // The ammunition is still 0 here, so a loss proves that the campaign does not ask for bolts.
    troops().m_warType = WarType::Campaign;
    EXPECT_GT(nextLoss(flyer, 2), 0);
}

TEST_F(Towers, AHiddenTowerIsNoTargetUntilNothingElseStands) {
    const auto* spire = static_cast<Tesla*>(raise(Code::Tesla, kMiddle));
    SoldierBase* swordsman = dummy(Code::Knifer, offMiddle(900));
    advance(2);
    EXPECT_FALSE(spire->getBody()->isVisible());
    EXPECT_FALSE(swordsman->isTargets(spire));

    // The town hall was what the swordsman could go for instead; with it gone the spire has to
    // show itself.
    troops().removeAi(building(Code::TownHall), true);
    advance(2);
    EXPECT_TRUE(spire->getBody()->isVisible());
    EXPECT_TRUE(swordsman->isTargets(spire));
}

TEST_F(Towers, ArchersShareTheirTowersDamageAndFallWithIt) {
    auto* tower = static_cast<GuardTower*>(raise(Code::ArrowTower, kMiddle, 14));
    const int archers = static_cast<int>(tower->getGuards().size());
    ASSERT_GT(archers, 1);
    const SoldierBase* victim = dummy(Code::Pikka, offMiddle(300));
    nextLoss(victim);
    // The first arrow ended the wait before; this lets the rest of the volley land.
    advance(0.3f);
    // The division comes first and drops the remainder: 50 damage among 3 archers is 16 each, so
    // 48 in all.
    EXPECT_EQ(lost(victim), tower->getModel().damagePerHit / archers * archers);

    tower->hurtMe(kSturdy);
    EXPECT_EQ(nextLoss(victim, 3), 0);
    // The archers that fell with their tower must not be booked as soldiers used up.
    EXPECT_TRUE(troops().m_usedCounts.empty());
}

TEST_F(Traps, EachWaitsForItsPreyHurtsThoseAroundOnceAndIsSpent) {
    const std::pair<int, bool> cases[] = {
        {Code::JetFire, false}, {Code::FireyGrogn, false}, {Code::PageryMandarin, true}};
    for (const auto& [code, huntsFlyers] : cases) {
        SCOPED_TRACE(code);
        clearField();
        const OncebuildingModelData& row = infos().onceBuildingsInfo->getOnceBuildingModelData(code, 1);
        const Weak<Building> trap = raise(code, kMiddle);
        const Vec2 spot = trap->getPosition();
        const int prey = huntsFlyers ? Code::Imortal : Code::Pikka;
        // Stands on the trap itself, yet must neither set it off nor be hurt.
        const SoldierBase* otherKind = dummy(huntsFlyers ? Code::Pikka : Code::Imortal, spot);
        // One step outside the trigger but inside the damage radius: it does not spring the trap,
        // and is hurt when another does.
        const SoldierBase* bystander = dummy(prey, spot + Vec2{row.triggerRadius + 1, 0});
        const SoldierBase* distant = dummy(prey, spot + Vec2{row.damageRadius + 1, 0});
        advance(1);
        EXPECT_FALSE(trap->getBody()->isVisible());

        // Exactly on the trigger radius, so the border itself counts as inside.
        const SoldierBase* victim = dummy(prey, spot - Vec2{row.triggerRadius, 0});
        ASSERT_TRUE(waitUntil([&] { return !trap; }, 10));
        EXPECT_EQ(lost(victim), row.damage);
        EXPECT_EQ(lost(bystander), row.damage);
        EXPECT_EQ(lost(distant), 0);
        EXPECT_EQ(lost(otherKind), 0);
    }
}

TEST_F(Traps, APitSwallowsUntilItIsFullButNoHeroAndNoGiant) {
    const Weak<Building> pit = raise(Code::PitTrap, kMiddle);
    const int room = infos().onceBuildingsInfo->getOnceBuildingModelData(Code::PitTrap, 1).ejectHousingLimit;
    const SoldierBase* hero = deploy(25001, offMiddle(10));
    const SoldierBase* giant = deploy(Code::Pikka, offMiddle(10));
    const int space = infos().soldierInfo->getSoldierModelData(Code::Taoist, 1).housingSpace;
    for (int count = 0; count < room; ++count) deploy(Code::Taoist, offMiddle(10));
    advance(2);
    EXPECT_FALSE(pit);
    // The pit takes soldiers while any room is left, so the last may overfill it, and the division
    // rounds up: room for 10 and soldiers of 4 give (10 + 3) / 4 = 3.
    EXPECT_EQ(troops().m_usedCounts[Code::Taoist], (room + space - 1) / space);
    EXPECT_EQ(lost(hero), 0);
    EXPECT_EQ(lost(giant), 0);
}

}  // namespace
