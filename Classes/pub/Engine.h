#pragma once

// The engine as game code sees it: its everyday classes, under their plain names.
#include "engine/Engine.h"

using namespace engine;
