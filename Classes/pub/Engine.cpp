#include "pub/Engine.h"
