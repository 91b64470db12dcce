#include "ui/commands/BuildingCommands.h"

bool Trainning::init(std::string_view icon, std::string_view captionKey, int buildingTag) {
    return CommonMenu::init(buildingTag, {Face::Make, icon, captionKey}, {this, &Trainning::showForm});
}

void Trainning::showForm() {
    if (!acceptClick()) return;
    // PENDING: army
}
