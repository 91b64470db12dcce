/*
 * Passes the talent question to the loaded tables, which keeps Infos.h out of Const.h.
 */
#include "data/rules/Const.h"

#include "data/tables/Infos.h"

bool Const::isTalent(int type, int level) {
    return infos().talentInfo->isTalent(type, level);
}
