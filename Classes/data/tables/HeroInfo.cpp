/*
 * Loads the base values of each hero together with their growth per level for every star, and
 * computes a hero's values for a given level and star from the two. init takes two multipliers
 * from vrlConst and getHeroMaxLvModelData takes the top level from heroLvInfo, so those tables
 * have to be loaded before these calls. The stored rows stay unchanged; each query works on a
 * copy.
 */
#include "data/tables/HeroInfo.h"

#include <fmt/core.h>

#include "data/tables/Infos.h"
#include "data/tables/TableLine.h"

namespace {

using Row = heroModelData;
// Two columns are read twice, once as text and once as a list of codes, so each of them fills two
// fields.
const Columns<Row> kColumns = {COLUMN(code),
                               COLUMN(name),
                               COLUMN(quality),
                               PIXEL_COLUMN(speed),
                               COLUMN(batchHurt),
                               COLUMN(jumpWall),
                               COLUMN(career),
                               COLUMN(hitpoints),
                               PIXEL_COLUMN(attackRange),
                               COLUMN(attackSpeed),
                               COLUMN(damage),
                               PIXEL_COLUMN(damageRadius),
                               COLUMN(preferedTargetBuilding),
                               COLUMN(preferedHurtBuilding),
                               {"preferedTargetBuilding", &Row::preferedTargetBuildingCodes},
                               {"preferedHurtBuilding", &Row::preferedHurtBuildingCodes},
                               COLUMN(preferedTargetDamageMod),
                               COLUMN(isFlying),
                               COLUMN(airTargets),
                               COLUMN(groundTargets),
                               COLUMN(ghost),
                               COLUMN(skill),
                               COLUMN(star),
                               COLUMN(recruit),
                               COLUMN(memo)};

// StarGrowth has room for the stars 0 to 25, but the table has columns only for 1 to 15; the
// remaining places keep a growth of zero.
constexpr int kStarsInFile = 15;

// In the order of StarGrowth. The growth at a star is in the column of the attribute's name and the star's number.
constexpr struct {
    const char* name;
    int Row::*field;
} kGrowing[] = {COLUMN(speed),       COLUMN(hitpoints), COLUMN(attackRange),
                COLUMN(attackSpeed), COLUMN(damage),    COLUMN(damageRadius)};

StarGrowth readGrowth(const TableLine& line, float hitpointsX, float damageX) {
    StarGrowth growth{};
    // The index i stands for the same attribute in growth and in kGrowing, here and in
    // getHeroModelData, so reordering one without the other would mix the attributes up.
    for (size_t i = 0; i < growth.size(); ++i) {
        const auto& [name, field] = kGrowing[i];
        // Hit points and damage grow by the same multipliers that init applies to their base
        // values, which keeps base and growth in proportion.
        const double factor = field == &Row::hitpoints ? hitpointsX : field == &Row::damage ? damageX : 1.0;
        for (int star = 1; star <= kStarsInFile; ++star) {
            // The column name is the attribute and the star, such as "damage3".
            growth[i][star] = static_cast<float>(line.real(fmt::format("{}{}", name, star)) * factor);
        }
    }
    return growth;
}

}  // namespace

void HeroInfo::init() {
    // Read once before the loop, as both multipliers apply to every line.
    const float hitpointsX = m_infos.vrlConst->getConstFloat("hitpointsX");
    const float damageX = m_infos.vrlConst->getConstFloat("damageX");
    forEachLine("vrl_hero_star.csv", Header::Described, [&](const TableLine& line) {
        Row row = readRow(line, kColumns);
        row.level = 1;
        row.imageCode = row.code;
        row.damagePerHit = line.damagePerHit();
        row.hitpoints = Parse::truncate(static_cast<float>(row.hitpoints) * hitpointsX);
        row.damage = Parse::truncate(static_cast<float>(row.damage) * damageX);
        row.starGrowth = readGrowth(line, hitpointsX, damageX);
        m_rows[row.code] = row;
    });
}

heroModelData HeroInfo::getHeroModelData(int code, int level, int star) const {
    // Has to be a copy, since the loop below overwrites its values.
    Row row = rowOrEmpty(m_rows, code);
    row.level = level;
    // A star outside 0 to 25 would index past the growth array, so such a call gets the base
    // values with only the level set.
    if (star < 0 || star >= std::ssize(row.starGrowth.front())) return row;
    for (size_t i = 0; i < std::size(kGrowing); ++i) {
        int& value = row.*kGrowing[i].field;
        // Adds the growth for all levels at once and truncates only the sum. A base of 500 with a
        // growth of 12.5 gives 625 at level 10 and 512 at level 1.
        value = Parse::truncate(static_cast<float>(value) + static_cast<float>(level) * row.starGrowth[i][star]);
    }
    return row;
}

heroModelData HeroInfo::getHeroMaxLvModelData(int code) const {
    // The maximum refers to the level alone; the star is fixed at 1.
    return getHeroModelData(code, m_infos.heroLvInfo->getMaxLevel(), 1);
}
