#pragma once

#include "StagedFight.h"
#include "scene/AllWarLayer.h"
#include "units/TacticsPartical.h"

// A full town with every defence behind some 250 walls, against an army of every soldier, five heroes and all spells.
// The same soldiers land on the same cells every time, so the battle plays the same on every run.
class HeavyBattle : public StagedFight {
public:
    static constexpr int kFrames = 40 * 60;

    void TestBody() override {}

    // Logs in and sets the battle up.
    void begin(int soldiers) {
        SetUp();
        stage(soldiers);
    }

    void stage(int soldiers) {
        troops().removeAllAi();
        buildTown();
        scene().m_allWarLayer->setScale(0.4f);
        lookAt(kMiddle.column, kMiddle.row);
        for (int index = 0; index < soldiers; ++index) {
            deploy(Code::kSoldiers[index % std::size(Code::kSoldiers)], landingPoint(index), Side::Attacker, 7);
        }
        for (const int code : kHeroes) deployHero(code, landingPoint(code));
    }

    // Until the town has fallen, or the time is up.
    static bool goesOn(int frame) { return frame < kFrames && troops().getChildrenBuildingCntExcept() > 0; }

    // Casts the spell due in that frame and moves the clock to it; the frame is then the director's step.
    static void prepare(int frame) {
        if (frame % 300 == 0) cast(Code::kSpells[frame / 300 % std::size(Code::kSpells)]);
        Clock::advance(1'000'000 / 60);
        vars().m_idleCountdown = kFrames;
    }

private:
    static constexpr int kHeroes[] = {25017, 25018, 25030, 25032, 25043};
    // Two rings of 96 and 152 walls.
    static constexpr int kWallRings[] = {12, 19};
    static constexpr int kBuildingKinds[] = {
        Code::TigerCannon,   Code::ArrowTower, Code::SilverStorage, Code::Mortar, Code::Farm,      Code::FireworksTower,
        Code::UniverseTower, Code::Barrack,    Code::Tesla,         Code::XBow,   Code::SilverMine};

    static Vec2 landingPoint(int index) {
        const int along = index / 4 * 7 % Grid::kSize;
        const int edge = index % 2 * (Grid::kSize - 1);
        return ground(index % 4 < 2 ? CPosition{edge, along} : CPosition{along, edge});
    }

    static void buildTown() {
        size_t lot = 0;
        for (const int column : {4, 11, 14, 17, 20, 23, 26, 29, 36}) {
            for (const int row : {4, 11, 15, 20, 25, 29, 36}) {
                const int code = kBuildingKinds[lot++ % std::size(kBuildingKinds)];
                addBuilding(code, {column, row}, infos().buildingsInfo->getMaxLvModelData(code).lv);
            }
        }
        for (const int reach : kWallRings) raiseRing(reach, infos().buildingsInfo->getMaxLvModelData(Code::Wall).lv);
    }

    static void cast(int code) {
        const std::vector<SoldierBase*> army = troops().getChildrenSoldier();
        if (army.empty()) return;
        const Vec2 point = army.front()->getPosition();
        scene().m_effectLayerTop->place(TacticsPartical::create(code, point, 1), {.at = point});
    }
};
