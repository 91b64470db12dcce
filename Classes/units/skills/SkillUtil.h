#pragma once

#include <string>

class BaseAI;
class SoldierBase;

// Carries out hero skills. A skill has no object of its own: it lives in effect nodes whose actions end it, and in the
// values that it writes into units. The models are SkillCast's.
class SkillUtil {
public:
    // False when the skill cannot start at this moment. Spending the anger and recording the cast are the caller's.
    static bool releaseSkill(SoldierBase* hero);
    // Heroes may resist, the more so the higher their level is against the attacker's. The time is in milliseconds.
    static void setStun(const BaseAI* attacker, SoldierBase* target, int until);
    static int getMaxFrameInPlist(const std::string& sheet);
};
