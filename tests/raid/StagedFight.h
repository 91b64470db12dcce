#pragma once

#include "data/tables/Infos.h"
#include "pub/Util.h"
#include "scene/EffectLayer.h"
#include "support/game/Journey.h"
#include "units/AIFactory.h"
#include "units/Building.h"
#include "units/soldiers/SoldierBase.h"

// A raid under way on a map that holds only what the test puts there, and a town hall in a far corner so that the
// battle never ends by itself.
class StagedFight : public Journey {
protected:
    static constexpr CPosition kMiddle{20, 20};
    // Enough to survive any test, so that the damage taken can be read off.
    static constexpr int kSturdy = 100'000;

    void SetUp() override {
        logIn();
        clearField();
    }

    void clearField() {
        troops().removeAllAi();
        scene().m_effectLayerTop->removeAllChildren();
        scene().m_effectLayerMid->removeAllChildren();
        troops().m_warType = WarType::Raid;
        troops().m_warRecord = FightPlayerInfo{};
        troops().m_inWar = troops().m_battleBegun = true;
        vars().m_troopCounts = {{Code::Knifer, 1}};
        AIFactory::getInstance()->m_wallJumpZones.clear();
        raise(Code::TownHall, {37, 3});
        lookAt(kMiddle.column, kMiddle.row);
    }

    static Building* raise(int code, CPosition cell, int level = 1) {
        Building* raised = addBuilding(code, cell, level);
        settleLayout();
        return raised;
    }

    // A square of walls that far from the middle.
    static void raiseRing(int reach, int level = 1) {
        for (int column = -reach; column <= reach; ++column) {
            for (int row = -reach; row <= reach; ++row) {
                if (std::abs(column) != reach && std::abs(row) != reach) continue;
                addBuilding(Code::Wall, {kMiddle.column + column, kMiddle.row + row}, level);
            }
        }
        settleLayout();
    }

    static Building* addBuilding(int code, CPosition cell, int level) {
        Building* added = AIFactory::getInstance()->createBuilding(code, level);
        added->getDto().uid = 20'000'000 + added->getAiId();
        troops().addBuilding(added);
        added->setCell(cell.column, cell.row);
        return added;
    }

    static void settleLayout() {
        vars().genObstacleMapdata();
        vars().clearMapCache();
        troops().refreshAll();
    }

    static SoldierBase* deploy(int code, Vec2 point, int side = Side::Attacker, int level = 1) {
        SoldierBase* soldier = AIFactory::getInstance()->createSoldier(code, level, side);
        soldier->setPosition(point);
        troops().addSoldier(soldier);
        return soldier;
    }

    static SoldierBase* deployHero(int code, Vec2 point, int talent = 0) {
        SoldierBase* hero = deploy(code, point);
        const _HeroDtoData record{.code = code, .talentType = talent, .talentLevel = talent == 0 ? 0 : 1};
        hero->setHeroDto(&record);
        return hero;
    }

    // A sturdy soldier who only stands there.
    static SoldierBase* dummy(int code, Vec2 point, int side = Side::Attacker) {
        SoldierBase* soldier = sturdy(deploy(code, point, side));
        soldier->unscheduleUpdate();
        return soldier;
    }

    template <class T>
    static T* sturdy(T* unit) {
        unit->resetHp(kSturdy);
        return unit;
    }

    static Vec2 ground(CPosition cell) { return Util::colRow2Point(cell.column, cell.row, 1); }
    static Vec2 offMiddle(float x, float y = 0) { return ground(kMiddle) + Vec2{x, y}; }
    static int lost(const BaseAI* unit) { return unit->getMaxHp() - unit->getHp(); }

    // What the next blow or cure changes of the unit's hit points, as a loss; 0 when none comes in time.
    int nextLoss(const BaseAI* unit, float seconds = 15) {
        const int before = unit->getHp();
        return waitUntil([&] { return unit->getHp() != before; }, seconds) ? before - unit->getHp() : 0;
    }
};
