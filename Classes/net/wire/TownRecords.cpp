#include "net/wire/TownRecords.h"

bool wire::carriesAmmunition(int buildingCode) {
    return buildingCode == 11011;
}
