#pragma once

#include "pub/Engine.h"

class Building;
class SelectorArrow;

// The overlay under a selected building: green or red cells, corner arrows and, for one just bought, OK and cancel.
// Its state is the building's: visible means selected, a visible OK button means not yet confirmed.
class BuildingOptUI : public Sprite {
public:
    bool init(int size);

    static Sprite* makeGrids(int size, const std::string& picture);

    Sprite* getRedGrid() const { return m_redGrid; }
    Sprite* getGreenGrid() const { return m_greenGrid; }
    SelectorArrow* getArrows() const { return m_arrows; }
    MenuItem* getOkButton() const { return m_ok; }
    MenuItem* getCancelButton() const { return m_cancel; }
    bool showsInvalidPlace() const { return isVisible() && m_redGrid->isVisible(); }

    void canBePlant(bool valid);
    void setNewBuild(bool isNew);
    // The green cells show while the building is dragged, but not while it merely is selected.
    void showGreenCells(bool shown);
    void hideArrows();

    void ok(Node* sender);
    // Removes the unconfirmed building. The sender is null unless the player pressed the button.
    void cancel(Node* sender = nullptr);
    // Settles the building where it stands and, with pay, asks for its price.
    void setInField(bool pay);
    // Paid: founds the building and tells the server.
    void setInfieldSuccess();

private:
    Building* building() const;
    void askFor(int resourceType, int amount, void (BuildingOptUI::*onPaid)());
    void askForPrice();
    void setInfieldSuccess0();
    void startConstruction();
    void advanceGuide();

    Ref<Sprite> m_redGrid;
    Ref<SelectorArrow> m_arrows;
    Ref<Sprite> m_greenGrid;
    Ref<MenuItem> m_ok;
    Ref<MenuItem> m_cancel;
};
