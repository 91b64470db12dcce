#pragma once

#include "data/tables/PveCheckpointsInfo.h"
#include "net/wire/WarRecords.h"

namespace server {

// The town and the computer heroes of a stage, the same every time.
_PVEDtoData stageTown(const _PveCheckpointsData& stage);

}  // namespace server
