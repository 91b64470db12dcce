#pragma once
#include "engine/base/Clock.h"
namespace engine {}
