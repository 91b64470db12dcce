/*
 * Reads from the buildings table what one storage adds to the town's room; types other than silver
 * and food add nothing.
 */
#include "data/rules/Storage.h"

#include "data/rules/ResourceType.h"
#include "data/tables/Infos.h"

int Storage::addedBy(int storageCode, int level, int resourceType) {
    if (level < 1) return 0;
    const buildingModelData& row = infos().buildingsInfo->getBuildingModelData(storageCode, level);
    if (resourceType == ResourceType::Silver) return row.maxStoredGold;
    return resourceType == ResourceType::Food ? row.maxStoredFood : 0;
}
