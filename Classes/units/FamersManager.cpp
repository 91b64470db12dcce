/*
 * Answers every request for a worker with nullptr, whatever the building.
 */
#include "units/FamersManager.h"

FamersManager* FamersManager::getInstance() {
    static FamersManager instance;
    return &instance;
}

Node* FamersManager::getFamerToDo(Building*) {
    return nullptr;
}
