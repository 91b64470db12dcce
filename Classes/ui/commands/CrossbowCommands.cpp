/*
 * Reloads the crossbow tower for food and switches what it aims at. Both commands put the new
 * state on the tower, in its database record if there is one, and on the server, so that the three
 * agree. They check for the tower themselves instead of calling acceptClick, so they play their
 * own sounds and have no rest between clicks.
 */
#include "net/DataInteraction.h"
#include "net/Database.h"
#include "pub/AudioUtils.h"
#include "pub/Bar.h"
#include "scene/BaseMapLayer.h"
#include "ui/ResourceUsingForm.h"
#include "ui/Ui.h"
#include "ui/commands/BuildingCommands.h"
#include "units/Surroundings.h"
#include "units/towers/XBOW.h"

namespace {

constexpr int kFullLoad = Building::kFullAmmunition;

}  // namespace

bool XBowAddBullet::init(int buildingTag) {
    const Building& tower = *findBuilding(buildingTag);
    const int ammunition = tower.getDto().ammunition;
    const bool full = ammunition >= kFullLoad;
    CommonMenu::init(buildingTag, {Face::Make, "xbow_bullet_full.png", full ? "XBow.FullBullet" : ""},
                     {this, &XBowAddBullet::setXBowBullet});
    // A full tower shows just its caption, without bar or price, and m_price stays 0.
    if (full) return true;
    place(Bar::BarWithImageAndText(ammunition, kFullLoad, Bar::From::Left, "xbow_bar.png", "xbow_bar_bg.png", true, ""),
          {.at = {width() / 2, 24}, .anchor = Anchor::Centre, .z = 1});
    // Only the missing part is charged: a tower a quarter full pays about three quarters of
    // maxStoredFood. The price is fixed here, for as long as this button lives.
    m_price = tower.getModel().maxStoredFood / kFullLoad * (kFullLoad - ammunition);
    showPrice(ResourceType::Food, m_price);
    return true;
}

void XBowAddBullet::setXBowBullet() {
    const Building* tower = building();
    if (!tower) return;
    // Asked again, since the tower may have been filled after the button was made.
    if (tower->getDto().ammunition >= kFullLoad) {
        AudioUtils::playSound(Sound::kAmmunitionFull);
        return;
    }
    AudioUtils::playSound(Sound::kReload);
    ResourceUsingForm::getInstance()->useResource(ResourceType::Food, m_price,
                                                  Callback::unbound([tag = m_buildingTag] { updateBulletNum(tag); }));
}

// Runs once the food is spent. The ammunition is set before the tips and buttons are refreshed,
// because a reload button made anew reads it in init.
void XBowAddBullet::updateBulletNum(int buildingTag) {
    auto* tower = static_cast<XBOW*>(findBuilding(buildingTag));
    if (!tower) return;
    DataInteraction::getInstance()->updateXBowBullet(tower->getUid());
    tower->getDto().ammunition = kFullLoad;
    if (auto* record = Database::getInstance()->findBuilding(tower->getUid())) record->ammunition = kFullLoad;
    tower->setTips();
    tower->showMenuBtns();
}

bool XBowShotDirector::init(int buildingTag) {
    CommonMenu::init(buildingTag, {Face::Make, "xbow_earth_air.png", ""}, {this, &XBowShotDirector::setShotDierctor});
    showMode();
    return true;
}

// Needs the tower on the map: init runs with an existing one, and setShotDierctor has checked it.
void XBowShotDirector::showMode() {
    m_label->setText(tr(building()->getDto().extraState ? "XBow.directorBoth" : "XBow.director2earth"));
}

void XBowShotDirector::setShotDierctor() {
    auto* tower = static_cast<XBOW*>(building());
    if (!tower) return;
    AudioUtils::playSound(Sound::kSwitchAim);
    // The new mode is the opposite of the current one, so it must be read before setBothAirGround.
    // The same value then goes to the tower, the record and the server, and showMode comes after
    // them because it reads the tower's state.
    const bool both = !tower->getDto().extraState;
    tower->setBothAirGround(both);
    if (auto* record = Database::getInstance()->findBuilding(tower->getUid())) record->extraState = both;
    DataInteraction::getInstance()->updateXBowShotDierctor(tower->getUid(), both);
    showMode();
    mainScene().m_baseMapLayer->showScrop(tower);
}
