/*
 * Lays out the panel for a building's next level and carries the upgrade through. A tap on the
 * button runs pay, which hands the cost to ResourceUsingForm with doUpdate as the callback, so the
 * server is told and the building changed only when the form calls back. Where a level requirement
 * is unmet, the button never leads to pay.
 */
#include "army/UpgradePanel.h"

#include "data/rules/Builders.h"
#include "data/rules/StringUtil.h"
#include "net/DataInteraction.h"
#include "net/Database.h"
#include "pub/Ledger.h"
#include "pub/Util.h"
#include "social/BeginnerGuider.h"
#include "ui/ResourceUsingForm.h"
#include "ui/ShowUtil.h"
#include "ui/Ui.h"
#include "ui/commands/MenuSet.h"
#include "units/Building.h"
#include "units/Surroundings.h"

bool UpgradePanel::init(int buildingTag) {
    // The code, the next level's data and the building that the rest of the panel reads are set up
    // by build, so nothing may be placed before it succeeds.
    if (!build(buildingTag, Form::Upgrade)) return false;
    // The town hall's list and a tower's details take the room that the button has otherwise.
    const bool townHall = m_code == Code::TownHall;
    const Vec2 buttonAt = townHall ? Vec2{480, 68} : Vec2{isTower() ? 770 : 480, 164};
    addConfirmButton(buttonAt, buttonAt + (townHall ? Vec2{-260, 0} : Vec2{0, 60}));

    const std::string clock = StringUtil::second2Clock(m_next.buildTime);
    place(ui::label(tr("upgrade.time.tips", clock.empty() ? tr("com.none") : clock),
                    {.color = {63, 21, 3}, .stroke = 0, .maxWidth = 280}),
          {.at = buttonAt + (townHall ? Vec2{260, 0} : Vec2{0, -60})});
    return true;
}

void UpgradePanel::addConfirmButton(Vec2 position, Vec2 conditionPosition) {
    const bool needsVip = Util::getVIPLevel() < m_next.vipLevel;
    // The town hall is exempt, since its own level is what the other buildings are measured
    // against.
    const bool needsTownHall = m_code != Code::TownHall && vars().m_townHallLevel < m_next.townHallLevel;
    Button* button = place(CommponentGen::newResControlButton(200, 70, m_next.buildCost, m_next.buildResource),
                           {.at = position, .tag = kConfirmTag});
    // Both conditions are met, so the button pays and no condition text is placed.
    if (!needsVip && !needsTownHall) return button->onClick({this, &UpgradePanel::pay});

    CommponentGen::changeGray(button);
    // A missing VIP level gives the grey button a way to the VIP panel. If only the town hall is
    // too low, no handler is attached. When both are missing, the text names the VIP level.
    if (needsVip) button->onClick({this, &UpgradePanel::toRechange});
    const std::string condition =
        needsVip ? tr("upgrade.vip.condition", m_next.vipLevel) : tr("upgrade.condition", m_next.townHallLevel);
    place(ui::label(condition, {.size = 20, .color = {200, 0, 0}, .outline = kWhite}), {.at = conditionPosition});
}

void UpgradePanel::guide(int) {
    if (!vars().m_flagBeginner) ui::pointAt(getChildByTag(kConfirmTag));
}

void UpgradePanel::toRechange() {
    ui::toast(tr("vip.not.enough"));
    ShowUtil::showVipPanel();
}

void UpgradePanel::pay() {
    vars().setShareDpNull();
    // Ignores a tap while a validation box is open or the panel is closing, so that one upgrade is
    // not paid for twice.
    if (Navigator::hasValidateBoxing() || isClosing()) return;
    ResourceUsingForm* form = ResourceUsingForm::getInstance();
    const Callback paid{this, &UpgradePanel::doUpdate};
    // Some buildings are upgraded without a builder; for the others the form has to find a free
    // worker as well as the resource.
    if (!Builders::needed(m_code)) {
        form->useResource(m_next.buildResource, m_next.buildCost, paid);
    } else {
        form->useWorkerAndResource(m_next.buildResource, m_next.buildCost, paid);
    }
}

void UpgradePanel::doUpdate() {
    // Kept in a local, so that both uses below agree even if the guide's next step changes the
    // flag.
    const bool guided = vars().m_flagBeginner;
    BeginnerGuider* guider = BeginnerGuider::getInstance();
    if (guided) guider->showNextGuiderView();
    close();
    MenuSet::getInstance()->m_tempClosed = false;
    MenuSet::getInstance()->closeAtOnce();

    if (m_building) {
        DataInteraction::getInstance()->upgrageOneBuilding(m_building->getUid());
        // A build time of 0 finishes the upgrade on the spot, with no countdown.
        m_next.buildTime == 0 ? m_building->updateOK(nullptr) : startCountdown();
    }
    Navigator::closeAll();
    if (guided) {
        guider->setGuiderViewVisible(false);
    } else if (m_building) {
        m_building->showMenuBtns();
    }
    ResourceUsingForm::getInstance()->refreshMainUI();
}

void UpgradePanel::startCountdown() {
    m_building->setUpgradeFinishedTime(m_next.buildTime);
    // The building is given the remaining seconds, its record the moment of completion: at server
    // second 1000 a build of 600 s is stored as 1600.
    m_building->getDto().stateTime = StringUtil::getSecondsServerCurrentTime() + m_next.buildTime;
    m_building->getDto().underConstruction = 1;
    // Has to follow the changes to the record, because it carries them over to Database's copy.
    Util::sycnBuildingDto2DataBaseDto(m_building);
    if (m_next.buildResource == ResourceType::Food || m_next.buildResource == ResourceType::Silver) {
        Ledger::spent(m_next.buildResource, m_next.buildCost, "foodSilver.buildingOrUpgrading");
    }
}
