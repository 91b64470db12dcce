#pragma once

#include "pub/Engine.h"

class Building;

// Where a building asks for a worker figure. The town shows none, so none is ever handed out.
class FamersManager {
public:
    static FamersManager* getInstance();
    Node* getFamerToDo(Building* building);
};
