/*
 * Adds guarding and patrolling to a soldier class. A post, taken from the stage's record or from
 * the hero's camp, is the middle of a circle; units outside it are no goal for a defending hero.
 * genMyPatrol() must first store a ring of cells under the soldier's id in vars(), after which
 * each heroPartol() sends the soldier to the next one.
 */
#include "units/soldiers/Hero.h"

#include <algorithm>
#include <numbers>

#include "net/Database.h"
#include "pub/SimpleProcessBar.h"
#include "pub/Util.h"
#include "units/AIUtil.h"
#include "units/Battlefield.h"

using namespace Battlefield;

namespace {

// Their swing takes long to come down.
constexpr int kLateStrikers[] = {25020, 25032};
constexpr int kLateAttackFrame = 10;
constexpr int kWarPatrolRadius = 200;
// The last repeats the first.
constexpr int kPatrolStops = 9;

const HeroRecords* defendingHeroes() {
    switch (warType()) {
        case WarType::Raid:
        case WarType::Replay:
        case WarType::TerritoryNpc:
        case WarType::TerritoryPlayer: return AIUtil::opposingHeroes();
        case WarType::Invasion: return &Database::getInstance()->heroDtoDatas;
        case WarType::Home: return vars().m_flagBeginner ? &Database::getInstance()->heroDtoDatas : nullptr;
        default: return nullptr;
    }
}

// A stage record settles the matter: a hero missing from its npcs gets no post, and camps are not
// tried.
std::optional<Vec2> findPost(int code) {
    if (const auto* stage = troopsLayer().warRecord<_PVEDtoData>()) {
        const auto npc = std::ranges::find(stage->npcs, code, &_PveNpcDtoData::code);
        if (npc != stage->npcs.end()) return Util::colRow2Point(npc->column, npc->row, 1);
    } else if (const HeroRecords* heroes = defendingHeroes()) {
        const auto hero = std::ranges::find(*heroes, code, &_HeroDtoData::code);
        const Building* camp = hero != heroes->end() ? troopsLayer().getBuildingByUid(hero->campId) : nullptr;
        if (camp) return camp->getPosition();
    }
    return std::nullopt;
}

// The farthest free cell in a direction; none where the direction leaves the map.
std::optional<CPosition> genPosition(Vec2 centre, float radius, float angle) {
    // Tries the full radius first and comes inwards by tenths: for 200 that is 200, 180 and so on
    // down to 40.
    for (int tenths = 10; tenths >= 2; --tenths) {
        const CPosition cell = Util::cellAt(centre + Vec2{std::cos(angle), std::sin(angle)} * (radius * tenths / 10));
        if (!Grid::contains(cell.column, cell.row)) break;
        if (vars().m_heroPatrolMapData[cell.row][cell.column] == 0) return cell;
    }
    return std::nullopt;
}

}  // namespace

void Hero::initHero() {
    SoldierBase& self = soldier();
    self.getHpBar()->setPositionY(self.getBodyHeight() + 120);
    self.initAngerBar(self.getBodyHeight() + 104);
    AIUtil::npcLogo(&self);
    if (warType() == WarType::Visit || isReplay()) self.getHpBar()->setVisible(true);
    // Must come after the class's takeTraits(), which replaces m_traits as a whole; HeroOf::init()
    // keeps that order.
    if (std::ranges::count(kLateStrikers, self.getCode()) > 0) self.m_traits.attackFrame = kLateAttackFrame;
}

void Hero::drawHeroHp() {
    soldier().getHpBar()->setValue(soldier().getHp(), soldier().getMaxHp());
}

void Hero::reportDeath() {
    AIUtil::npcDieCheck(soldier().getSide(), soldier().getCode());
}

bool Hero::mayGoFor(SoldierBase& soldier, const BaseAI& unit) {
    if (soldier.getSide() != Side::Defender || !soldier.isHeroic()) return true;
    auto* hero = dynamic_cast<Hero*>(&soldier);
    return !hero || hero->isInCircle(unit);
}

bool Hero::isInCircle(const BaseAI& unit) {
    const SoldierBase& self = soldier();
    // At home the camp can be moved.
    if (!m_post || warType() == WarType::Home) m_post = findPost(self.getCode());
    // With a reach of 100 and the radius of 300 from SoldierBase::init(), the circle ends 400 from
    // the post.
    return m_post &&
           AIUtil::isInRange(*m_post, self.getSoAttackRangeOptimize() + self.m_stats.moveRadius, unit.getPosition());
}

bool Hero::hasEnmenyInScopeView() {
    return std::ranges::any_of(troopsLayer().allSoldiers(), [this](const SoldierBase* unit) {
        return unit->getSide() == Side::Attacker && isAlive(unit) && isInCircle(*unit);
    });
}

void Hero::genMyPatrol(Vec2 centre) {
    const bool atPeace = warType() == WarType::Home || warType() == WarType::Visit || warType() == WarType::Garrison;
    const int radius = atPeace ? soldier().m_stats.moveRadius - Grid::kTileWidth : kWarPatrolRadius;
    // Here result is the index of the next stop; heroPartol() reads and advances it under the name
    // next.
    RSPackage ring{.result = 0};
    for (int stop = 0; stop < kPatrolStops; ++stop) {
        // The stops lie 45 degrees apart, so stop 2 is at 90; a direction without a free cell is
        // left out and the ring gets shorter.
        if (const auto cell = genPosition(centre, radius, stop * std::numbers::pi_v<float> / 4))
            ring.path.push_back(*cell);
    }
    vars().m_heroPatrolPaths[soldier().getAiId()] = std::move(ring);
    if (!atPeace) m_post = findPost(soldier().getCode());
}

void Hero::heroPartol() {
    SoldierBase& self = soldier();
    // Set before the early returns, so a stunned hero or one without a ring also waits out the
    // full pause.
    self.m_lastWanderTime = Clock::seconds();
    if (self.getChildByTag(SoldierBase::kStunMarkTag)) return;
    // doDirection() refuses every pose while m_fightPose is set and the battle has not begun, so
    // the walk would not show.
    self.m_fightPose = false;

    const auto ring = vars().m_heroPatrolPaths.find(self.getAiId());
    if (ring == vars().m_heroPatrolPaths.end() || ring->second.path.empty()) return;
    auto& [cells, next] = ring->second;
    const CPosition cell = cells[next];
    next = (next + 1) % static_cast<int>(cells.size());
    self.walkToRS(cell.column, cell.row);
}
