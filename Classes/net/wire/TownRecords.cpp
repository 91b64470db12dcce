/*
 * Decides whether a raided building's record carries ammunition in place of stores.
 */
#include "net/wire/TownRecords.h"

#include "data/rules/Const.h"

bool wire::carriesAmmunition(int buildingCode) {
    return buildingCode == Code::XBow;
}
