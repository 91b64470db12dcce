#pragma once

#include "data/tables/Infos.h"
#include "support/game/Journey.h"
#include "units/AIFactory.h"
#include "units/Building.h"
#include "units/BuildingOptUI.h"

// A journey in a town that holds a town hall and exactly the buildings that the test lists.
class StagedTown : public Journey {
protected:
    struct Lot {
        int code;
        CPosition cell;
        int level = 1;
        std::string more;  // further fields of the server's record, as JSON
    };

    static constexpr CPosition kTownHallCell{10, 10};

    void logInWith(std::vector<Lot> lots, int silver = 500, int food = 500, int townHallLevel = 3) {
        lots.push_back({Code::TownHall, kTownHallCell, townHallLevel});
        std::string list;
        int id = 1000;
        for (const Lot& lot : lots) {
            list += fmt::format(R"({}{{"id":{},"code":{},"level":{},"column":{},"row":{}{}{}}})",
                                list.empty() ? "" : ",", ++id, lot.code, lot.level, lot.cell.column, lot.cell.row,
                                lot.more.empty() ? "" : ",", lot.more);
        }
        server.patch(kPlayer, fmt::format(R"({{"silver":{},"food":{},"buildings":[{}]}})", silver, food, list));
        logIn();
        lookAt(20, 20);
        advance(1.5f);  // buildings take touches a second after they appear
    }

    static Building* at(CPosition cell) { return troops().getBuildingByColRow(cell.column, cell.row); }
    static Vec2 pointOf(CPosition cell) { return pointOfCell(cell.column, cell.row); }
    static const buildingModelData& row(int code, int level) {
        return infos().buildingsInfo->getBuildingModelData(code, level);
    }

    void tapCell(CPosition cell) {
        tap(pointOf(cell));
        advance(0.4f);
    }

    void dragCell(CPosition from, CPosition to) {
        drag(pointOf(from), pointOf(to));
        advance(0.4f);
    }

    // What the shop does once a building has been chosen.
    Building* startPlacing(int code) {
        Building* bought = scene().placeUnit(code);
        advance(1.5f);
        return bought;
    }
};

inline void PrintTo(const CPosition& cell, std::ostream* out) {
    *out << '(' << cell.column << ", " << cell.row << ')';
}
