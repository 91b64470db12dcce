/*
 * Commands for walls: select a line, rotate it, or upgrade all of it. BatchUpgrade works out a
 * WallOrder twice, in init for the price on the button and again in check when it is clicked, so
 * the question shows the cost of that moment. The order then travels by value through the question
 * and the payment to doUpgrade.
 */
#include "data/tables/Infos.h"
#include "net/DataInteraction.h"
#include "pub/Util.h"
#include "ui/ResourceUsingForm.h"
#include "ui/Ui.h"
#include "ui/ValidateBox.h"
#include "ui/commands/BuildingCommands.h"
#include "ui/commands/MenuSet.h"
#include "units/Surroundings.h"
#include "units/buildings/Wall.h"

namespace {

// The walls of the selected line that can be upgraded, and what that costs.
struct WallOrder {
    std::vector<int> unitIds;
    int resourceType = ResourceType::Silver;
    int cost = 0;
};

// Walls that cannot be upgraded are left out of both the ids and the cost: of three walls with a
// next level at 100 each, one of them barred, two ids and a cost of 200 remain. With no wall to
// upgrade the cost stays 0.
WallOrder orderForSelectedLine() {
    WallOrder order;
    for (const Wall* wall : Wall::batch()) {
        if (!wall->canUpgrade()) continue;
        const auto& next = infos().buildingsInfo->getBuildingModelData(Code::Wall, wall->getLv() + 1);
        order.unitIds.push_back(wall->getAiId());
        order.resourceType = next.buildResource;
        order.cost += next.buildCost;
    }
    return order;
}

void doUpgrade(const WallOrder& order) {
    for (const int id : order.unitIds) {
        Building* wall = troopsLayer().getBuilding(id);
        // The order holds ids and not pointers, since the player's answer and the payment come in
        // between. A wall that is gone by then is passed over.
        if (!wall) continue;
        DataInteraction::getInstance()->upgrageOneBuilding(wall->getUid());
        wall->updateOK(nullptr);
    }
    ResourceUsingForm::getInstance()->refreshMainUI();
    vars().clearUnionsSelected(true);
    // With the mark cleared, showTemp will not bring back the bar that is closed here.
    MenuSet::getInstance()->m_tempClosed = false;
    MenuSet::getInstance()->close();
}

}  // namespace

bool WallBatchSelect::init(int buildingTag) {
    return CommonMenu::init(buildingTag, {Face::Up, "main ui_r14_c21.png", "btn.batch.select"},
                            {this, &WallBatchSelect::setBatch});
}

void WallBatchSelect::setBatch() {
    auto* wall = static_cast<Wall*>(building());
    // A static_cast of null stays null, so this test also covers a building that is gone.
    if (!wall) return;
    playClickSoud();
    wall->selectBatch();
    wall->showMenuBtnsRotate();
}

bool WallBatchRotate::init(int buildingTag) {
    return CommonMenu::init(buildingTag, {Face::Up, "main ui_r14_c20.png", "btn.batch.rotate"},
                            {this, &WallBatchRotate::rotate});
}

void WallBatchRotate::rotate() {
    auto* wall = static_cast<Wall*>(building());
    if (!wall) return;
    playClickSoud();
    wall->rotatBatch();
}

bool BatchUpgrade::init(int buildingTag) {
    CommonMenu::init(buildingTag, {Face::Up, "Interface_button_upgrade.png", "btn.upgrade.all"},
                     {this, &BatchUpgrade::check});
    const WallOrder order = orderForSelectedLine();
    showPrice(order.resourceType, order.cost);
    return true;
}

void BatchUpgrade::check() {
    const WallOrder order = orderForSelectedLine();
    // A cost of 0 is how an order without walls shows itself, so no question is asked.
    if (order.cost == 0) return ui::toast(tr("wall.batch.full"));
    if (Navigator::hasValidateBoxing()) return;
    // The order is captured by value because check has returned long before the question is
    // answered.
    const auto pay = [order] {
        ResourceUsingForm::getInstance()->useWorkerAndResource(order.resourceType, order.cost,
                                                               Callback::unbound([order] { doUpgrade(order); }));
    };
    // The question closes the panels beneath it: the upgrade panel of a wall in the line would offer a level that the
    // line is about to pass.
    Navigator::show(ValidateBox::create(tr("com.are.you.sure"),
                                        tr("batch.build", order.cost, Util::resCode2words(order.resourceType)), {},
                                        Callback::unbound(pay)));
}
