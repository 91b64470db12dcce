#pragma once

#include "units/Building.h"

// A building that shows how much silver or food it holds: at home what is stored, in a war what is left to loot.
class StorageBuilding : public Building {
public:
    bool init(int code, int level, int size);

    // Silver or food.
    int getResourceType() const;
    // Without force, nothing happens while the picture would stay the same.
    void refreshContainerImg(bool force = false);
    const std::string& getFillPicture() const { return m_fillPicture; }

    void setMeVisible(bool visible) override;
    void selectAction(bool selected) override;
    void setUpgradeFinishedTime(int seconds) override;
    void underConstruction() override;
    void updateOK(Node* sender) override;

protected:
    void showLoss() override { refreshContainerImg(); }
    // The record's amount of this building's resource.
    int& stored();
    bool isProducer() const { return m_code == Code::SilverMine || m_code == Code::Farm; }

private:
    int fillStep();

    Ref<Sprite> m_container;
    std::string m_fillPicture;
};
