/*
 * Builds the overlay of cells, arrows and buttons, and carries a bought building from the OK
 * button to its founding. ok checks the place and the allowed number, setInField ends the placing,
 * and a worker is paid for first if one is needed and none is free. The price follows, and only
 * its payment leads to setInfieldSuccess, which gives the building an id, tells the server and
 * starts the work. A refusal on the way leads to cancel, which removes the building. Payments
 * answer through callbacks, so those steps look the building up again.
 */
#include "units/BuildingOptUI.h"

#include "data/PlayerTables.h"
#include "data/rules/Builders.h"
#include "data/rules/Conf.h"
#include "data/rules/ResourceType.h"
#include "data/rules/StringUtil.h"
#include "data/tables/Infos.h"
#include "engine/services/Settings.h"
#include "net/DataInteraction.h"
#include "net/Database.h"
#include "pub/AudioUtils.h"
#include "pub/TouchPriority.h"
#include "pub/Util.h"
#include "scene/BaseMapLayer.h"
#include "scene/Navigator.h"
#include "scene/TextLabelLayer.h"
#include "scene/TopLayer.h"
#include "social/BeginnerGuider.h"
#include "ui/ResourceUsingForm.h"
#include "units/AIUtil.h"
#include "units/Building.h"
#include "units/SelectorArrow.h"
#include "units/Surroundings.h"

namespace {

constexpr int kMenuTag = 39;
constexpr int kBuildSpeedUp = 1;  // the activities' code for faster construction

// These traps are presented once on a device, which the setting remembers.
constexpr std::pair<int, const char*> kTrapPresentations[] = {
    {Code::JetFire, "firstJetFire"},
    {Code::FireyGrogn, "firstFireyGrogn"},
    {Code::PageryMandarin, "firstPageryMandarin"},
};

int countOnMap(int code) {
    return static_cast<int>(troopsLayer().getBuildingsByCode(code).size());
}

// Both are cleared together: while the lock is set, Building::onTouchBegan turns away every
// building except the one with the placing tag.
void endPlacing() {
    mainScene().m_placingTag = MainScene::kNotPlacing;
    vars().setBuildingLock(false);
}

// A trap from the table is settled by its device setting alone and never reaches the count below.
// Other codes are presented while exactly one stands on the map.
void presentIfFirst(int code) {
    TopLayer* top = mainScene().m_topLayer;
    for (const auto& [trap, setting] : kTrapPresentations) {
        if (trap != code) continue;
        if (Settings::getBool(setting)) return;
        top->showNewBuildingShowLayer(code);
        Settings::setBool(setting, true);
        return;
    }
    if (code != Code::SpellForge && !Const::isDecorationBuilding(code) && countOnMap(code) == 1) {
        top->showNewBuildingShowLayer(code);
    }
}

}  // namespace

bool BuildingOptUI::init(int size) {
    m_redGrid = place(makeGrids(size, "1red.png"));
    m_arrows = place(AIUtil::arrowMake(size, size));
    m_greenGrid = place(makeGrids(size, "1green.png"));

    const float halfWidth = m_greenGrid->width() / 2;
    m_ok = MenuItem::create(Sprite::create("ok.png"), nullptr, {this, &BuildingOptUI::ok});
    m_ok->setDisabledLook(Sprite::create("ok2.png"));
    m_ok->setPosition({std::max(130.f, halfWidth), 0});
    m_cancel = MenuItem::create(Sprite::create("cancel.png"), nullptr, {this, &BuildingOptUI::cancel});
    m_cancel->setPosition({-halfWidth, 0});
    place(Menu::create({m_ok, m_cancel}), {.at = {0, 230}, .tag = kMenuTag})
        ->setTouchPriority(TouchPriority::kPlacement);

    // The overlay starts as that of an ordinary building on a valid place. Building::initPlace
    // turns the buttons on for a purchase.
    canBePlant(true);
    setNewBuild(false);
    return true;
}

Sprite* BuildingOptUI::makeGrids(int size, const std::string& picture) {
    constexpr int kHalfTile = Grid::kTileWidth / 2;
    auto* grid = Sprite::create();
    for (int row = 0; row < size; ++row) {
        // Columns run down to the right and rows down to the left, which makes a diamond. For size
        // 2, with half tile h and tile height H, row 0 starts at (2h, 2H - 32) and its second cell
        // is at (3h, 1.5H - 32); row 1 starts at (h, 2H - 64).
        const Vec2 start{kHalfTile * (size - row), Grid::kTileHeight * size - 32 * (row + 1)};
        for (int column = 0; column < size; ++column) {
            grid->place(Sprite::create(picture), {.at = start + Vec2{kHalfTile, -Grid::kTileHeight * 0.5f} * column});
        }
    }
    // The parent sprite has no picture to take a size from, and init reads the grid's width to
    // place the buttons.
    grid->setContentSize({Grid::kTileWidth * size, Grid::kTileHeight * size});
    return grid;
}

// Null when the overlay has no parent, which callers reached from a payment have to allow for.
Building* BuildingOptUI::building() const {
    return static_cast<Building*>(getParent());
}

void BuildingOptUI::canBePlant(bool valid) {
    m_redGrid->setVisible(!valid);
    m_greenGrid->setVisible(valid);
    m_ok->setEnabled(valid);
    m_arrows->setVisible(true);
}

void BuildingOptUI::setNewBuild(bool isNew) {
    m_ok->setVisible(isNew);
    m_cancel->setVisible(isNew);
}

void BuildingOptUI::showGreenCells(bool shown) {
    // Faded rather than hidden, because Building::isSelected reads the green grid's visibility and
    // would take a hidden grid for an unselected building.
    Util::setOpacityAll(m_greenGrid, shown ? 255 : 1);
}

void BuildingOptUI::hideArrows() {
    // canBePlant makes the arrows visible on each call and would undo setVisible(false); the tiny
    // scale survives it.
    m_arrows->setScale(0.01f);
}

void BuildingOptUI::ok(Node* sender) {
    Building* bought = building();
    if (!bought || Navigator::hasValidateBoxing()) return;
    if (!bought->isPlaceabledPosition(bought->getCell())) {
        // Setting the same position judges the place again, which shows the red cells and disables
        // OK.
        bought->setPosition(bought->getPosition());
        return;
    }
    const int code = bought->getCode();
    // Only a number above the allowance is refused: with 3 allowed, 3 on the map pass and 4 cancel
    // the purchase.
    if (countOnMap(code) > Building::allowedCount(code)) {
        cancel(sender);
        TopLayer::warnYou(tr("com.continuous.max"));
        return;
    }
    setInField(true);
    if (vars().m_flagBeginner) advanceGuide();
}

void BuildingOptUI::advanceGuide() {
    BeginnerGuider* guide = BeginnerGuider::getInstance();
    const int code = building()->getCode();
    if (code == Code::Barrack || code == Code::HeroCamp) guide->showNextGuiderView();
    // The hero camp takes two steps of the guide, the second once its command buttons are out.
    if (code == Code::HeroCamp) {
        building()->showMenuBtns();
        guide->showNextGuiderView();
    } else {
        guide->setGuiderVisible(false);
    }
}

void BuildingOptUI::setInField(bool pay) {
    endPlacing();
    // This has to come before touchEnded: deselecting keeps the overlay up for as long as the OK
    // button is visible.
    setNewBuild(false);
    if (pay) {
        building()->touchEnded(nullptr);
        if (Util::freeWorkers() > 0 || !Builders::needed(building()->getCode())) {
            askForPrice();
        } else {
            askFor(ResourceType::Worker, 1, &BuildingOptUI::setInfieldSuccess0);
        }
    }
    AudioUtils::playSound(Sound::kClick);
}

void BuildingOptUI::askFor(int resourceType, int amount, void (BuildingOptUI::*onPaid)()) {
    // A payment dialog may run a refusal that an earlier purchase left behind; a founded building ignores it.
    const Callback onRefused{this, [this](Node* sender) {
                                 if (building() && building()->getUid() == 0) cancel(sender);
                             }};
    ResourceUsingForm::getInstance()->useResource(resourceType, amount, {this, onPaid}, onRefused);
}

void BuildingOptUI::askForPrice() {
    const int code = building()->getCode();
    // Traps have their prices in a table of their own. Either way the price is that of level 1.
    if (Const::isTrapsBuilding(code)) {
        const auto& trap = infos().onceBuildingsInfo->getOnceBuildingModelData(code, 1);
        askFor(trap.buildResource, trap.buildCost, &BuildingOptUI::setInfieldSuccess);
    } else {
        const auto& row = infos().buildingsInfo->getBuildingModelData(code, 1);
        askFor(row.buildResource, row.buildCost, &BuildingOptUI::setInfieldSuccess);
    }
}

// A worker has been paid for.
void BuildingOptUI::setInfieldSuccess0() {
    ResourceUsingForm::getInstance()->freePaidWorker();
    if (building()) askForPrice();
    ResourceUsingForm::getInstance()->refreshMainUI();
}

void BuildingOptUI::setInfieldSuccess() {
    Building* founded = building();
    if (!founded) return;
    const int code = founded->getCode();
    const CPosition cell = founded->getCell();
    _BuildingDtoData& record = founded->getDto();
    // The id is chosen here and sent along, so the building counts as founded without waiting for
    // an answer. From now on a late refusal finds a uid other than 0 and no longer removes it.
    record.uid = vars().allocId();
    record.code = code;
    record.column = cell.column;
    record.row = cell.row;
    DataInteraction::getInstance()->establishOneBuilding(code, cell.column, cell.row, record.uid);
    vars().m_pendingBuildingTags.push_back(founded->getAiId());
    Util::refreshMyTotalStroageAmount(code);
    startConstruction();
    troopsLayer().refreshAll();

    const bool guided = vars().m_flagBeginner;
    if (!guided && !Const::isDecorationBuilding(code) && !Const::isTrapsBuilding(code) && code != Code::Wall) {
        founded->showMenuBtns();
    }
    ResourceUsingForm::getInstance()->refreshMainUI();
    mainScene().m_baseMapLayer->hideScrop();
    if (!guided) presentIfFirst(code);
}

void BuildingOptUI::startConstruction() {
    Building* site = building();
    buildingModelData& row = site->getModel();
    _BuildingDtoData& record = site->getDto();
    record.stateTime = StringUtil::getSecondsServerCurrentTime();
    // Without a building time there is no countdown to finish the work, so level 1 is given at
    // once.
    if (row.buildTime < 1) {
        site->setLv(1);
        record.level = 1;
        record.underConstruction = 0;
        if (site->getCode() == Code::HeroCamp && !vars().m_flagBeginner) playerDto().m_fightingPower += row.combatPower;
        return;
    }

    // However great the speed-up, only a countdown completes a site.
    row.buildTime = std::max(1, static_cast<int>(row.buildTime * (1.0 / PlayerTables::getSpeedX(kBuildSpeedUp))));
    // For a running site stateTime is the moment the work ends, not the moment it began.
    record.stateTime += row.buildTime;
    site->setLv(0);
    site->setUpgradeFinishedTime(row.buildTime);
    site->showAsSite();
}

void BuildingOptUI::cancel(Node* sender) {
    Building* unbought = building();
    if (!unbought) return;
    m_ok->setEnabled(false);
    // ok hands its own sender on, so a purchase over the limit brings the guide's task back as
    // well.
    if (vars().m_flagBeginner && sender) {
        BeginnerGuider::getInstance()->showTaskStartGuiderView();
        BeginnerGuider::getInstance()->setGuiderViewVisible(true);
        Log::line("BuildingOptUI::cancel setGuiderViewVisible true");
    }
    // The overlay belongs to the building being removed, so nothing after this line may use either
    // of them.
    troopsLayer().removeAi(unbought, true);
    endPlacing();
    AudioUtils::playSound(Sound::kClick);
    mainScene().m_baseMapLayer->hideScrop();
    refreshTownLayout();
    mainScene().m_textLabelLayer->clearTipText();
}
