/*
 * Builds a window of five buttons, three of which are switches. Each switch flips the live value,
 * stores it through Settings and calls refresh(), which redraws all three from the live values.
 * The other two buttons open the customer service panel and call the platform bridge.
 */
#include "ui/MenuSettingPanel.h"

#include "data/Vars.h"
#include "engine/services/Settings.h"
#include "pub/AudioUtils.h"
#include "pub/OCBridge.h"
#include "scene/Navigator.h"
#include "social/CustomerServicePanel.h"
#include "ui/Ui.h"

namespace {

// The caption names what a tap will do, and a switch that is off is grey.
void showSwitch(Button* button, std::string_view name, bool on) {
    // With name "music" and the music on, the button turns green and its text key is
    // "menuSettingPanel.musicOff".
    CommponentGen::change2(button, on ? ButtonColor::Green : ButtonColor::Grey);
    CommponentGen::setText(button, tr(fmt::format("menuSettingPanel.{}{}", name, on ? "Off" : "On")));
}

}  // namespace

bool MenuSettingPanel::init() {
    addWindow({420, 450}, tr("menuSettingPanel.title"));
    // The caption is provisional for the three switches: refresh() replaces it at the end of
    // init().
    m_musicButton = addButton("menuSettingPanel.musicOff", 150, {128, 290}, &MenuSettingPanel::musicOnOff);
    m_soundButton = addButton("menuSettingPanel.soundOff", 150, {292, 290}, &MenuSettingPanel::soundOnOff);
    addButton("menuSettingPanel.serverStr", 150, {128, 195}, &MenuSettingPanel::serverCallBack);
    addButton("menuSettingPanel.qxCenter", 150, {292, 195}, &MenuSettingPanel::userCentreCallBack);
    m_autoSelectButton =
        addButton("menuSettingPanel.aotoGetSoldierOff", 220, {210, 100}, &MenuSettingPanel::aotoButtonCallBack);
    // Must follow the three assignments above, since refresh() hands these pointers on without a
    // null check.
    refresh();
    return true;
}

Button* MenuSettingPanel::addButton(const char* caption, float width, Vec2 centre, void (MenuSettingPanel::*action)()) {
    return place(ui::textButton(tr(caption), {this, action}, {.size = {width, 74}}), {.at = centre, .z = 2});
}

void MenuSettingPanel::refresh() {
    showSwitch(m_musicButton, "music", AudioInfo::getInstance()->m_musicOn);
    showSwitch(m_soundButton, "sound", AudioInfo::getInstance()->m_soundOn);
    showSwitch(m_autoSelectButton, "aotoGetSoldier", Vars::getInstance()->m_autoGetSoldier);
}

void MenuSettingPanel::musicOnOff() {
    // Read before the change; afterwards the caption comes from m_musicOn, which refresh() reads
    // again, not from this variable.
    const bool on = !AudioInfo::getInstance()->m_musicOn;
    AudioUtils::setBgMusicStates(on);
    Settings::setBool("musicOnOff", on);
    refresh();
}

void MenuSettingPanel::soundOnOff() {
    const bool on = !AudioInfo::getInstance()->m_soundOn;
    AudioUtils::setSoundStates(on);
    Settings::setBool("soundOnOff", on);
    refresh();
}

void MenuSettingPanel::aotoButtonCallBack() {
    // A reference, so the flip below changes Vars itself.
    bool& on = Vars::getInstance()->m_autoGetSoldier;
    on = !on;
    // The key is part of the player's saved settings, so a change in its spelling would lose the
    // stored choice.
    Settings::setBool("aotoGetSoldierOnOff", on);
    Log::write("aotoGetSoldier {:d}", on);
    refresh();
}

void MenuSettingPanel::serverCallBack() {
    Navigator::show(CustomerServicePanel::create());
}

void MenuSettingPanel::userCentreCallBack() {
    OCBridge::showCenterToast();
}
