#pragma once

#include "net/wire/TownRecords.h"
#include "pub/Engine.h"

class HeroCamp;
class Juyitang;
struct DestinyData;
struct heroModelData;
struct skillModelData;

// The pictures of heroes, and questions about the player's own. HeroWidgets.h puts the pictures together.
class HeroUtil {
public:
    // Frames by quality: square for souls and round for heads, both 120 wide, and the list card, 130 wide.
    static Sprite* getFragHeadBg(int quality);
    static Sprite* getHeroHeadBg(int quality);
    static Sprite* getHeroBack(int quality, bool grey = false);
    static Sprite* getItemSelectedSprite();

    static Sprite* getHeroCareer(int career, bool grey = false);
    static Sprite* getHeroLogo(int code, bool grey = false);
    // Only the small star has a grey form.
    static Sprite* getHeroStar(bool small, bool grey = false);
    static Sprite* getSmallSkillLogo();
    static Sprite* getTalentLogo(int talentType);
    static Sprite* getSkillLogo(int skill);

    // The table row at level 1 and one star, with the name and the biography in the player's language.
    static heroModelData baseRow(int code);
    // The texts of the skill, talent and destiny tables in the player's language; a talent's memo keeps its #value#.
    static std::string skillName(const skillModelData& skill);
    static std::string skillDescription(const skillModelData& skill);
    static std::string talentName(int type, int level);
    static std::string talentMemo(int type);
    static std::string destinyName(const DestinyData& destiny);
    // The row of the hero as it fights: at its level and star, with its destinies and talent.
    static heroModelData fightingRow(const _HeroDtoData& hero);
    static int getPowerValue(const _HeroDtoData& hero);
    // Whether the hero has outgrown a campaign chapter, and earns only half of a stage's experience there.
    static bool isHalfExp(int heroLevel, int chapterId);

    // Null when the town has none.
    static Juyitang* getJuyitang();
    static HeroCamp* getHeroCamp(int index);
    static bool isHeroOnCamp(int campIndex);
    static bool isRecruitHeros();
    // Whether the hero stands in one of the camps on the map.
    static bool isHeroFighting(const _HeroDtoData& hero);
    // The first owned hero of a code, or null; good until the next reply.
    static _HeroDtoData* getHeroDto(int code);
    // Rebuilds the arena line-up from the owned heroes, and numbers its places from 1 without gaps.
    static void setCompetitionHeroData();
    // Changes the player's fighting power, on the HUD too.
    static void addFightingPower(int change);
    // Does so for a hero who has grown, if the hero stands in a camp at home.
    static void notePowerChange(const _HeroDtoData& before, const _HeroDtoData& after);
};
