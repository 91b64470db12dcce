#pragma once

// How heroes are won and how they grow. The game applies these at once, and the server repeats them.

#include <cstdint>
#include <optional>

#include "data/tables/HeroSoul.h"
#include "net/wire/TownRecords.h"

struct heroModelData;

namespace RecruitKind {
enum : int { Silver = 1, Premium, Grand, SoulBox };
}

namespace HeroGrowth {

inline constexpr int kSilverRecruitWait = 300;
inline constexpr int kPremiumRecruitWait = 48 * 3600;
inline constexpr int kSilverPriceWithoutVip = 4000;
inline constexpr int kHeroesOfGrandRecruit = 2;
inline constexpr int kSoulBoxPrice = 399;
inline constexpr int kSoulBoxVipLevel = 8;
inline constexpr int kSoulsOfDayHero = 3;
// The activity that speeds up what heroes learn in fights, by the activity table's kind.
inline constexpr int kExperienceActivity = 7;

// A level, and the experience gathered towards the next.
struct Progress {
    int level = 0;
    int exp = 0;
    bool operator==(const Progress&) const = default;
};

// A fight's experience is the combat power of the buildings that fell, times the experience activity's factor. The
// heroes who fought share a part of it by the stars.
int fightShare(int64_t fightExp, int stars, int heroes);
// Whether a hero of this level learns half in a campaign stage of this chapter.
bool isHalfExp(int heroLevel, int chapterId);
// One hero's gain from a share: halved above a campaign stage's level, where there is one, and raised by the talent.
int fightGain(int share, int level, int talentType, int talentLevel, std::optional<int> chapterId);
// The same in a sweep, whose talent is reckoned in single precision.
int sweepGain(int share, int level, int talentType, int talentLevel, int chapterId);
// A fight's gain counts below ten levels a town hall level, and is spent on levels up to the cap.
Progress afterFight(Progress hero, int gain, int townHallLevel);

// Of one pill or one skill material.
int expOfItem(int code);

int levelCap(int townHallLevel);
// What the step up from a level takes; at the top level, what the last step took.
int expToNextLevel(int level);
// Experience beyond the cap fills the bar and is lost.
Progress afterPills(Progress hero, int gain, int townHallLevel);
Progress afterMaterials(int quality, Progress skill, int gain);
// The skill experience that leads from level 1 to a level.
int skillExpUpTo(int quality, int skillLevel);

// Whether the row is a hero who can be recruited and composed.
bool isRecruitable(const heroModelData& row);
// Souls and resources for the next star, or, from no star, for composing the hero.
soulUpData nextStarCost(const heroModelData& row, int star);
// The least that the soul box gives of the week's hero.
int soulsOfWeekHero(int quality);

}  // namespace HeroGrowth
