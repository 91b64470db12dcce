#pragma once

// The engine's everyday classes. Unless a header says otherwise, everything belongs to the engine thread.
// Included where needed: draw/Particles.h, widgets/{TableView,TextField,MessageBox}.h, services/, host/.
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/Actions.h"
#include "engine/core/Callback.h"
#include "engine/core/Director.h"
#include "engine/core/Geometry.h"
#include "engine/core/Layer.h"
#include "engine/core/Node.h"
#include "engine/core/Notifications.h"
#include "engine/core/Object.h"
#include "engine/draw/Label.h"
#include "engine/draw/NineSlice.h"
#include "engine/draw/Pictures.h"
#include "engine/draw/ProgressTimer.h"
#include "engine/draw/Sprite.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/ScrollView.h"
