/*
 * Loads the hero destinies and files each one under every hero code it names, so that a hero's
 * destinies are found with one lookup. From these, getAvailableDestiny picks the ones whose
 * conditions the player's heroes meet, and getDestinyXByType adds up one kind of bonus over a list
 * of them.
 */
#include "data/tables/DestinyInfo.h"

#include <algorithm>

#include "data/tables/RowQueries.h"
#include "data/tables/TableLine.h"

namespace {

using Row = DestinyData;
const Columns<Row> kColumns = {COLUMN(name),      COLUMN(starNeed), COLUMN(codes), COLUMN(hitpointAdd),
                               COLUMN(damageAdd), COLUMN(speedAdd), COLUMN(angryX)};

int bonusOf(const Row& destiny, DestinyBonus kind) {
    switch (kind) {
        case DestinyBonus::Hitpoints: return destiny.hitpointAdd;
        case DestinyBonus::Damage: return destiny.damageAdd;
        case DestinyBonus::Speed: return destiny.speedAdd;
        case DestinyBonus::Anger: return destiny.angryX;
    }
    return 0;
}

}  // namespace

void DestinyInfo::init() {
    // number lives inside the lambda and counts the lines, which is why the lambda is mutable.
    forEachLine("vrl_hero_destiny.csv", Header::NamesOnly, [this, number = 0](const TableLine& line) mutable {
        Row row = readRow(line, kColumns);
        row.number = ++number;
        // A destiny with the codes 11 and 12 is stored twice, once under each.
        for (const int code : row.codes) m_rows[code].push_back(row);
    });
    // Drops whatever was filed under code 0, so 0 has no entry in rows().
    m_rows.erase(0);
}

const std::vector<DestinyData>& DestinyInfo::getDestinyX(int heroCode) const {
    return rowOrEmpty(m_rows, heroCode);
}

float DestinyInfo::getDestinyXByType(const std::vector<DestinyData>& destinies, DestinyBonus kind) {
    float sum = 0;
    for (const auto& destiny : destinies) sum += static_cast<float>(bonusOf(destiny, kind));
    return sum;
}

std::vector<DestinyData> DestinyInfo::getAvailableDestiny(int heroCode, const std::vector<DestinyHero>& heroes,
                                                          bool anyPlace) const {
    const auto owned = [&](int code) {
        return RowQueries::findRow(heroes, [=](const DestinyHero& hero) { return hero.code == code; });
    };
    const DestinyHero* hero = owned(heroCode);
    // Without the hero there is nothing to offer, and the town comparison below needs a non-null
    // hero.
    if (!hero) return {};
    // A destiny's codes include the hero's own.
    return RowQueries::rowsWhere(getDestinyX(heroCode), [&](const Row& destiny) {
        return std::ranges::all_of(destiny.codes, [&](int code) {
            const DestinyHero* member = owned(code);
            // One member failing rules the destiny out: with starNeed 3, stars of 4 and 2 are not
            // enough. As the hero is a member too, it must also be in a camp unless anyPlace is
            // set.
            return member && member->star >= destiny.starNeed &&
                   (anyPlace || (member->inCamp && member->cityId == hero->cityId));
        });
    });
}
