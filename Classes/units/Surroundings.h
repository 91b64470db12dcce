#pragma once

#include "data/Vars.h"
#include "scene/MainScene.h"
#include "scene/TroopsLayer.h"

// Short ways from a unit to the map that it stands on. For source files only.

inline Vars& vars() {
    return *Vars::getInstance();
}

inline MainScene& mainScene() {
    return *MainScene::Instance();
}

inline TroopsLayer& troopsLayer() {
    return *mainScene().m_troopsLayer;
}

// After buildings have moved, come or gone: the grids, the wall pictures and the drawing order follow.
inline void refreshTownLayout() {
    vars().refreshMapData();
    vars().genObstacleMapdata();
    troopsLayer().refreshAll();
}
