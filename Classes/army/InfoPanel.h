#pragma once

#include <string>
#include <vector>

#include "data/tables/BuildingsInfo.h"
#include "ui/MenuBase.h"

class Building;
class SimpleX9ProcessBar;

// Describes a building: its picture, a text, and a column of bars that depends on its kind (InfoPanelBars.cpp).
// Some kinds also list troops, spells, new buildings or territory towns (InfoPanelLists.cpp).
// Made with make<InfoPanel>(unit id).
class InfoPanel : public MenuBase {
public:
    bool init(int buildingTag);

protected:
    // In the upgrade form each bar compares this level with the next and the last.
    enum class Form { Info, Upgrade };

    bool build(int buildingTag, Form form);
    bool isTower() const;

    Weak<Building> m_building;
    int m_code = 0;
    int m_level = 0;
    buildingModelData m_next;

private:
    using Column = int buildingModelData::*;
    struct TownCard {
        StrokeLabel* amount;
        StrokeLabel* timeLeft;
    };

    bool isInfoPanel() const { return m_form == Form::Info; }
    // A range of the buildings table in map tiles.
    static int tilesOf(int range);
    void addDescription();
    void addTowerDetails();
    void showTowerDetails();
    void setXBowDesc(Node* button);

    void addBars();
    void addProducerBars();
    void addStoreBar(int resourceType, bool compared);
    void addTowerBars();
    void addHeroCampBars();
    void addWorkerBar();
    void addCampBar();
    // In the information form `used` out of the column's value; `stat` completes the keys of the two forms' texts.
    void addCapacityBar(std::string_view icon, std::string_view stat, Column column, int used);
    void newBar(std::string_view icon, int value, int maximum, std::string_view key);
    void newBarUp(std::string_view icon, Column column, std::string_view key);
    // The text has a left and a right part, with "@" between them.
    void newBarText(std::string_view icon, int value, int maximum, std::optional<int> nextValue, std::string_view text);
    int produceReady() const;
    int trainingSpaceUsed() const;
    int spellSpaceUsed() const;
    void refreshProduce();
    void refreshBarrack();
    void setFirstBar(int value);

    void makeList();
    void addList(std::string_view heading, const std::vector<Node*>& items);
    void addTerritoryCards();
    void addTownFigures(Node* card, int townCode);
    void refreshTerritoryCards();

    Form m_form = Form::Info;
    buildingModelData m_model;
    buildingModelData m_max;
    std::vector<SimpleX9ProcessBar*> m_bars;
    std::vector<TownCard> m_townCards;
    Node* m_towerDetails = nullptr;
    bool m_describesAirMode = false;
};
