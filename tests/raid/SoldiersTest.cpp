/*
 * Plays out small battles on a staged field and judges them by hit points lost, positions, walls
 * left standing and anger. A test places units and buildings through the StagedFight helpers, lets
 * time pass or strikes directly, then compares the outcome with the unit's own stats or the talent
 * table. Soldiers covers targets, walls, healing, stuns and blasts, while Heroes covers anger,
 * talents, rebirth, patrols and readiness. Tests that loop over unit codes call clearField at the
 * start of each round, because what stands on the field lives in the shared troops() state.
 */
#include "StagedFight.h"
#include "data/rules/StringUtil.h"
#include "units/AIUtil.h"

namespace {

class Soldiers : public StagedFight {
protected:
    // Asks troops() afresh on each call, so the difference between two calls is the number of
    // walls that fell in between.
    static int standingWalls() { return static_cast<int>(troops().getBuildingsByCode(Code::Wall).size()); }
};

TEST_F(Soldiers, EachWalksUpToWhatItPrefersAndHitsItFromItsOwnDistance) {
    struct Case {
        int code;
        int victim;
        // Multiplies damagePerHit for this victim. The product is cut to a whole number, so 25
        // damage at 1.5 must cost 37.
        float factor;
        // Whether the soldier is still more than 150 away from the victim's position when its hit
        // has landed.
        bool fromAfar;
    };
    const Case cases[] = {
        {Code::Knifer, Code::Barrack, 1, false},        {Code::Shooter, Code::Barrack, 1, true},
        {Code::Thiefer, Code::SilverStorage, 2, false}, {Code::ShockMachine, Code::TigerCannon, 1.5f, false},
        {Code::FlyBoom, Code::TigerCannon, 1, false},   {Code::Taoist, Code::Barrack, 1, true},
        {Code::Imortal, Code::Barrack, 1, true},        {Code::Pikka, Code::Barrack, 1, false},
    };
    for (const Case& fight : cases) {
        SCOPED_TRACE(fight.code);
        clearField();
        sturdy(raise(Code::Barrack, kMiddle));
        sturdy(raise(Code::SilverStorage, {20, 15}));
        // Without its per-frame update the cannon is only a target and does not interfere with the
        // soldier's approach.
        sturdy(raise(Code::TigerCannon, {15, 20}))->unscheduleUpdate();
        const SoldierBase* soldier = deploy(fight.code, ground({27, 27}));
        const Building* victim = building(fight.victim);

        EXPECT_EQ(nextLoss(victim), static_cast<int>(soldier->m_stats.damagePerHit * fight.factor));
        EXPECT_EQ(soldier->getPosition().distanceTo(victim->getPosition()) > 150, fight.fromAfar);
        // The victim is exempt; all the others must be untouched, which rules out a hit on
        // something else along the way.
        for (const Building* other : troops().allBuildings()) EXPECT_TRUE(other == victim || lost(other) == 0);
    }
}

TEST_F(Soldiers, BlowsFollowTheAttackInterval) {
    const Building* barrack = sturdy(raise(Code::Barrack, kMiddle));
    const SoldierBase* swordsman = deploy(Code::Knifer, offMiddle(130));
    const int blow = nextLoss(barrack);
    // attackSpeed is an interval in milliseconds, hence the division. The first blow has just
    // landed, and 5.5 intervals hold five more, which makes six. The half interval keeps the end
    // of the wait well away from the moment of a blow.
    advance(5.5f * swordsman->m_stats.attackSpeed / 1000);
    EXPECT_EQ(lost(barrack), 6 * blow);
}

TEST_F(Soldiers, AWallStopsOnlyThoseWhoMustWalkUp) {
    // The flag says whether the soldier has to break a wall to reach the tower.
    const std::pair<int, bool> cases[] = {
        {Code::Pikka, true}, {Code::Shooter, false}, {Code::FlyBoom, false}, {Code::Imortal, false}};
    for (const auto& [code, breaksIn] : cases) {
        SCOPED_TRACE(code);
        clearField();
        const Building* tower = sturdy(raise(Code::FireworksTower, kMiddle));
        raiseRing(3);
        const int walls = standingWalls();
        sturdy(deploy(code, ground({28, 20})));
        // The walls are counted only after the tower has been hit, because by then a soldier who
        // needs an opening has made it. One wall is the exact price: a second one broken fails the
        // test too.
        EXPECT_GT(nextLoss(tower, 30), 0);
        EXPECT_EQ(standingWalls(), breaksIn ? walls - 1 : walls);
    }
}

TEST_F(Soldiers, FootSoldiersFindTheirWayThroughNestedWallsToEveryBuilding) {
    for (const int code : {Code::Knifer, Code::Shooter, Code::Thiefer, Code::ShockMachine, Code::Taoist}) {
        SCOPED_TRACE(code);
        clearField();
        raise(Code::SilverStorage, kMiddle);
        for (const CPosition cell : {CPosition{14, 20}, {26, 20}, {20, 14}, {20, 26}}) raise(Code::Farm, cell);
        raiseRing(3);
        raiseRing(9);
        // The wait below ends when one building is counted. With the town hall gone, the storage
        // and the four farms have to fall, and the sturdy barrack is the one left.
        troops().removeAi(building(Code::TownHall), true);
        // Out of everyone's way, so that it is the last to be gone for.
        sturdy(raise(Code::Barrack, {2, 2}));
        for (int count = 0; count < 6; ++count) deploy(code, ground({34 + count, 36}), Side::Attacker, 7);
        EXPECT_TRUE(waitUntil([] { return troops().getChildrenBuildingCntExcept() == 1; }, 180));
    }
}

TEST_F(Soldiers, AGapIsUsedRatherThanAWallBroken) {
    const Building* barrack = sturdy(raise(Code::Barrack, kMiddle));
    raiseRing(3);
    // A blow of kSturdy removes this one wall and so makes the gap. The soldier starts on row 19
    // and the gap is on row 22, so using it takes a detour.
    troops().getBuildingByColRow(23, 22)->hurtMe(kSturdy);
    deploy(Code::Knifer, ground({28, 19}));
    EXPECT_GT(nextLoss(barrack), 0);
    for (const Building* wall : troops().getBuildingsByCode(Code::Wall)) EXPECT_EQ(lost(wall), 0);
}

TEST_F(Soldiers, ASapperOpensTheWallAndDiesOfIt) {
    raise(Code::Barrack, kMiddle);
    raiseRing(3);
    const int walls = standingWalls();
    // Held weakly because the soldier is deleted before the test ends, and the last check waits
    // for this handle to become empty.
    const Weak<SoldierBase> sapper = deploy(Code::Boomer, ground({28, 20}));
    // The death time is set while the soldier object still exists, so walls, counts and tombstones
    // are checked between its death and its removal.
    ASSERT_TRUE(waitUntil([&] { return sapper->getDeathTime() != 0; }));
    EXPECT_LE(standingWalls(), walls - 2);
    EXPECT_EQ(troops().m_usedCounts[Code::Boomer], 1);
    EXPECT_EQ(database().newTombstones.size(), 1u);
    EXPECT_TRUE(waitUntil([&] { return !sapper; }, 7));
}

TEST_F(Soldiers, TheDancerPassesTheUnhurtToHealTheWounded) {
    const Building* barrack = raise(Code::Barrack, {14, 14});
    // The unhurt soldier is the nearest at 50, so distance alone would pick it. The enemy is only
    // 10 beyond the second wounded friend, so its side, not its distance, must keep it from being
    // healed.
    dummy(Code::Knifer, offMiddle(50));
    SoldierBase* wounded = dummy(Code::Knifer, offMiddle(600));
    SoldierBase* beside = dummy(Code::Knifer, offMiddle(650));
    SoldierBase* enemy = dummy(Code::Knifer, offMiddle(660), Side::Defender);
    for (SoldierBase* unit : {wounded, beside, enemy}) unit->hurtMe(500);
    const SoldierBase* dancer = deploy(Code::DanceLady, offMiddle(0));

    EXPECT_EQ(nextLoss(wounded), dancer->m_stats.damagePerHit);
    // Shows the direction of the change: the soldier began 500 down, so a smaller loss means that
    // it was healed.
    EXPECT_LT(lost(wounded), 500);
    EXPECT_EQ(lost(beside), lost(wounded));
    EXPECT_EQ(lost(enemy), 500);
    EXPECT_EQ(lost(barrack), 0);
}

TEST_F(Soldiers, ADancerWithNobodyToHealCanStillBeSeen) {
    const SoldierBase* dancer = deploy(Code::DanceLady, offMiddle(0));
    advance(2);
    EXPECT_TRUE(dancer->getBody()->getFrame());
}

TEST_F(Soldiers, AnArcherKilledWithAnArrowInTheAirHurtsNobodyAndIsClearedAway) {
    const Building* barrack = raise(Code::Barrack, kMiddle);
    const Weak<SoldierBase> archer = deploy(Code::Shooter, offMiddle(250));
    ASSERT_TRUE(waitUntil([&] { return archer->isShotInFlight(); }));
    archer->hurtMe(kSturdy);
    // Waiting for the removal first gives the arrow time to land if it still could, so the
    // barrack's loss is read late enough to mean something.
    EXPECT_TRUE(waitUntil([&] { return !archer; }, 7));
    EXPECT_EQ(lost(barrack), 0);
}

TEST_F(Soldiers, ADefenderDoesNotTakeOverAnAttackersTarget) {
    const Building* barrack = raise(Code::Barrack, kMiddle);
    SoldierBase* attacker = dummy(Code::Knifer, offMiddle(400));
    // The attacker must have its target before the defender looks for one, or there would be
    // nothing to take over. Both stand on the same spot, so only their sides can explain the
    // different choices.
    attacker->findTargetAction();
    ASSERT_EQ(attacker->getTarget(), barrack);
    SoldierBase* defender = deploy(Code::Knifer, offMiddle(400), Side::Defender);
    defender->findTargetAction();
    EXPECT_EQ(defender->getTarget(), attacker);
}

TEST_F(Soldiers, AStunHoldsAWalkerAndIsNeverShortened) {
    raise(Code::Barrack, kMiddle);
    SoldierBase* swordsman = deploy(Code::Knifer, offMiddle(600));
    advance(1);
    swordsman->setStunTime(Util::millisecondNow() + 2000);
    // This stun would end after 100 ms, but the earlier one of 2000 ms must win. The walker is
    // therefore still held at 1.9 s and has moved on at 2.4 s, towards the middle and so to a
    // smaller x.
    swordsman->setStunTime(Util::millisecondNow() + 100);
    const Vec2 held = swordsman->getPosition();
    advance(1.9f);
    EXPECT_EQ(swordsman->getPosition(), held);
    advance(0.5f);
    EXPECT_LT(swordsman->getPositionX(), held.x);
    EXPECT_FALSE(swordsman->getChildByTag(SoldierBase::kStunMarkTag));
}

TEST_F(Soldiers, ABlastUnderfootThrowsOnlySmallSoldiers) {
    const SoldierBase* small = dummy(Code::Knifer, offMiddle(0));
    const SoldierBase* heavy = dummy(Code::ShockMachine, offMiddle(0));
    const SoldierBase* hero = dummy(25001, offMiddle(0));
    // The units stand exactly on the centre, which gives no direction to be thrown in. The small
    // one must still land 40 away, along the second offset.
    AIUtil::explodeHurt(
        {.sideToSpare = Side::Defender, .radius = 10, .damage = 1, .centre = offMiddle(0), .knocksBack = true});
    advance(0.5f);
    EXPECT_EQ(small->getPosition(), offMiddle(0, 40));
    EXPECT_EQ(heavy->getPosition(), offMiddle(0));
    EXPECT_EQ(hero->getPosition(), offMiddle(0));
}

class Heroes : public StagedFight {
protected:
    static constexpr int kSwordsman = 25001;

    // The level 1 factor is a percentage for some talents, such as kMight or kRebirth, and plain
    // points for kReadyAnger and kAngerDrain.
    static int factorOf(int talent) { return infos().talentInfo->getFactorByTalentCodeLevel(talent, 1); }
};

TEST_F(Heroes, EveryHeroGrowsAngryByFightingAndThenCastsItsSkill) {
    for (const auto& [code, row] : infos().heroInfo->getAllBaseHeroModelData()) {
        // The table also has rows that are materials or not heroes at all, and those are not
        // deployed.
        if (!Const::isHero(code) || Const::isMaterial(code)) continue;
        SCOPED_TRACE(code);
        clearField();
        sturdy(raise(Code::Barrack, kMiddle));
        // A wounded friend gives something to do to a hero that would heal rather than strike.
        dummy(Code::Knifer, offMiddle(200))->hurtMe(kSturdy / 2);
        SoldierBase* hero = deployHero(code, offMiddle(130));
        ASSERT_TRUE(waitUntil([&] { return hero->getAngry() > 0; }, 10));
        // These 100 points come on top of the anger already won by fighting, yet the total must be
        // exactly kFullAnger, so any excess has to be cut off. The fall back to zero afterwards is
        // the sign that the skill was cast.
        for (int hit = 0; hit < 10; ++hit) hero->addAngry(10, false);
        ASSERT_EQ(hero->getAngry(), SoldierBase::kFullAnger);
        EXPECT_TRUE(waitUntil([&] { return hero->getAngry() == 0; }, 10));
    }
}

TEST_F(Heroes, TalentsChangeTheValuesThatAHeroStartsWith) {
    using Value = int soldierModelData::*;
    // Member pointers let one loop check different stats. kMightAndVigour is listed twice because
    // it raises two of them.
    const std::pair<int, Value> cases[] = {{Talent::kMight, &soldierModelData::damagePerHit},
                                           {Talent::kVigour, &soldierModelData::hitpoints},
                                           {Talent::kFleetFoot, &soldierModelData::speed},
                                           {Talent::kMightAndVigour, &soldierModelData::damagePerHit},
                                           {Talent::kMightAndVigour, &soldierModelData::hitpoints}};
    const soldierModelData plain = deployHero(kSwordsman, {})->m_stats;
    for (const auto& [talent, value] : cases) {
        const SoldierBase* hero = deployHero(kSwordsman, {}, talent);
        // Multiplying before dividing keeps the whole-number result exact: 250 with a factor of 15
        // gives 28750 / 100 = 287.
        EXPECT_EQ(hero->m_stats.*value, plain.*value * (100 + factorOf(talent)) / 100) << talent;
        EXPECT_EQ(hero->getHp(), hero->m_stats.hitpoints);
    }
    // attackSpeed is a delay between blows, so a quicker hero has the smaller value.
    EXPECT_LT(deployHero(kSwordsman, {}, Talent::kQuickHands)->m_stats.attackSpeed, plain.attackSpeed);
    EXPECT_EQ(deployHero(kSwordsman, {}, Talent::kReadyAnger)->getAngry(), factorOf(Talent::kReadyAnger));
}

TEST_F(Heroes, TalentsActOnTheHerosBlows) {
    // Each call brings in a fresh pair and strikes by calling hurtYou directly, with no time
    // passing. The hero starts at 1 hit point so that stolen life shows, and the victim at 50
    // anger so that there is some to drain.
    const auto afterBlows = [&](int talent, int blows) {
        SoldierBase* hero = deployHero(kSwordsman, offMiddle(0), talent);
        SoldierBase* victim = dummy(25002, offMiddle(50), Side::Defender);
        hero->setHp(1);
        victim->addAngry(50, false);
        hero->setTarget(victim);
        for (int blow = 0; blow < blows; ++blow) hero->hurtYou();
        return std::pair(hero, victim);
    };
    const int blow = lost(afterBlows(0, 1).second);
    EXPECT_TRUE(afterBlows(Talent::kStun, 200).second->isStunned());
    // Critical blows may add something, but less than a fifth overall. With a plain blow of 50,
    // the total must lie between 10000 and 12000.
    EXPECT_THAT(lost(afterBlows(Talent::kCritical, 200).second),
                testing::AllOf(testing::Gt(200 * blow), testing::Lt(240 * blow)));
    EXPECT_EQ(afterBlows(Talent::kAngerDrain, 1).second->getAngry(), 50 - factorOf(Talent::kAngerDrain));
    // With a blow of 50 and a factor of 10, the hero goes from 1 to 6 hit points.
    EXPECT_EQ(afterBlows(Talent::kLifeSteal, 1).first->getHp(), 1 + blow * factorOf(Talent::kLifeSteal) / 100);
}

TEST_F(Heroes, RebirthWorksOnceAndOnlyTheLastDeathNeedsRecovery) {
    database().heroDtoDatas = {{.uid = 7, .code = kSwordsman, .campId = 1}};
    troops().m_attackHeroes[7] = true;
    SoldierBase* first = deployHero(kSwordsman, offMiddle(0), Talent::kRebirth);
    first->addAngry(40, false);
    first->hurtMe(kSturdy);

    // No time has passed since the deadly blow, so the reborn hero must already be in place and be
    // found instead of the dead one. With 1000 maximum hit points and a factor of 30 it returns
    // with 300, and it keeps its anger.
    SoldierBase* second = AIUtil::getHeroByCode(kSwordsman, Side::Attacker);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->getHp(), first->getMaxHp() * factorOf(Talent::kRebirth) / 100);
    EXPECT_EQ(second->getAngry(), 40);
    EXPECT_TRUE(troops().m_attackHeroes[7]);
    second->hurtMe(kSturdy);
    EXPECT_FALSE(AIUtil::getHeroByCode(kSwordsman, Side::Attacker));
    // The entry for uid 7 survives the first death and is cleared by the second, when no rebirth
    // is left.
    EXPECT_FALSE(troops().m_attackHeroes[7]);
}

TEST_F(Heroes, ADyingBlastHurtsOnlyEnemies) {
    const SoldierBase* enemy = dummy(Code::Pikka, offMiddle(250), Side::Defender);
    // The ally stands much closer than the enemy, so it is spared for its side and not for being
    // out of reach.
    const SoldierBase* ally = dummy(Code::Pikka, offMiddle(50));
    SoldierBase* hero = deployHero(kSwordsman, offMiddle(0), Talent::kDeathBlast);
    hero->hurtMe(kSturdy);
    EXPECT_EQ(lost(enemy), hero->m_stats.damagePerHit * factorOf(Talent::kDeathBlast) / 100);
    EXPECT_EQ(lost(ally), 0);
}

TEST_F(Heroes, ADefenderPatrolsUntilAnAttackerEntersItsCircle) {
    const Building* camp = raise(Code::HeroCamp, kMiddle);
    // A reference into the war record, so the assignment below changes the record itself.
    auto& heroes = troops().warRecord<FightPlayerInfo>()->heroes;
    heroes = {{.uid = 9, .code = kSwordsman, .campId = camp->getUid(), .level = 1}};
    vars().genRoadSeekMapdata4HeroPatrol();
    troops().heroPut(heroes);
    const SoldierBase* hero = AIUtil::getHeroByCode(kSwordsman, Side::Defender);
    // Starts 300 outside the circle. With a moveRadius of 500 that is 800 from the middle, and the
    // later move to -500 puts it on the edge at the other side.
    SoldierBase* attacker = dummy(Code::Knifer, offMiddle(hero->m_stats.moveRadius + 300));

    EXPECT_EQ(nextLoss(attacker, 8), 0);
    // The hero has left the camp although it hit nobody, which shows that it was patrolling.
    EXPECT_NE(hero->getPosition(), camp->getPosition());
    attacker->setPosition(offMiddle(-hero->m_stats.moveRadius));
    EXPECT_EQ(nextLoss(attacker), hero->m_stats.damagePerHit);
}

TEST_F(Heroes, KillingAStagesChampionWinsItsStar) {
    const _PveCheckpointsData& stage =
        infos().pveCheckpointsInfo->getPveCheckpointsData(PveCheckpointsInfo::kFirstStage);
    troops().m_warType = WarType::Campaign;
    troops().m_warRecord = _PVEDtoData{.stageId = stage.ID};
    // The champion is the unit whose code is the stage's attackID, and the record set above names
    // that stage.
    SoldierBase* champion = deploy(stage.attackID, offMiddle(0), Side::Defender);
    AIUtil::heroBlood(champion);
    EXPECT_TRUE(findPicture("kill_hero.png", champion));
    champion->hurtMe(kSturdy);
    EXPECT_EQ(troops().getStar(), 1);
}

TEST_F(Heroes, OnlyTheRestedWhoStandInACampAtHomeAreReady) {
    const int now = StringUtil::getSecondsServerCurrentTime();
    // Only the first qualifies, and a healing time that ends exactly now counts as rested. The
    // second needs one more second, the third is in a city, and the fourth has no camp.
    database().heroDtoDatas = {{.code = 25001, .campId = 1, .healEndTime = now},
                               {.code = 25002, .campId = 2, .healEndTime = now + 1},
                               {.code = 25003, .campId = 3, .cityId = 5},
                               {.code = 25004}};
    // A leftover entry for a hero who is not ready shows that the refresh also removes entries,
    // not just adds them.
    vars().m_troopCounts = {{25002, 1}};
    AIUtil::heroReady4warRefresh();
    EXPECT_EQ(vars().m_troopCounts, (std::map<int, int>{{25001, 1}}));
}

}  // namespace
