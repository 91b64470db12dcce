/*
 * Opens the army window for a training building when its command is clicked, with further guide
 * steps for a barrack.
 */
#include "army/ArmyWindow.h"
#include "data/Vars.h"
#include "pub/Tags.h"
#include "scene/Navigator.h"
#include "social/BeginnerGuider.h"
#include "ui/commands/BuildingCommands.h"
#include "units/buildings/Barrack.h"

bool Trainning::init(std::string_view icon, std::string_view captionKey, int buildingTag) {
    return CommonMenu::init(buildingTag, {Face::Make, icon, captionKey}, {this, &Trainning::showForm});
}

void Trainning::showForm() {
    auto* trainer = dynamic_cast<TrainingBuilding*>(acceptClick());
    // The cast also gives null when acceptClick does, so a refused click ends here as well.
    if (!trainer) return;
    ArmyWindow* window = ArmyWindow::createFor(*trainer);
    if (hasGuidePointer()) window->guide(m_guideCode);
    Navigator::show(window);

    auto* barrack = dynamic_cast<Barrack*>(trainer);
    // Other training buildings are done once their window is shown.
    if (!barrack) return;
    window->m_beginnerGuiderId = GuideId::kBarracks;
    barrack->initTimer();
    if (Vars::getInstance()->m_flagBeginner) BeginnerGuider::getInstance()->showNextGuiderView();
    BeginnerGuider::getInstance()->handleBarrackPanel();
}
