/*
 * Loads the star costs from vrl_soul.csv into a map keyed by quality and star, keeping the highest
 * of each so that getHerouSoul can clamp to them. getHeroSoulNeed adds up a range of stars
 * instead.
 */
#include "data/tables/HeroSoul.h"

#include <algorithm>

#include "data/tables/TableLine.h"

namespace {

using Row = soulUpData;
const Columns<Row> kColumns = {COLUMN(quality),      COLUMN(starLV),         COLUMN(soulnumber),
                               COLUMN(resourcetype), COLUMN(resourcenumber), COLUMN(repeatSoul)};

}  // namespace

void HeroSoul::init() {
    forEachLine("vrl_soul.csv", Header::NamesOnly, [this](const TableLine& line) {
        const Row row = readRow(line, kColumns);
        m_rows[{row.quality, row.starLV}] = row;
        m_maxStarLv = std::max(m_maxStarLv, row.starLV);
        m_maxQuality = std::max(m_maxQuality, row.quality);
    });
}

const soulUpData& HeroSoul::getHerouSoul(int quality, int star) const {
    // Zero and negative qualities also become the highest, while a star is limited only from
    // above.
    if (quality < 1 || quality > m_maxQuality) quality = m_maxQuality;
    return rowOrEmpty(m_rows, {quality, std::min(star, m_maxStarLv)});
}

soulUpData HeroSoul::getHeroSoulNeed(int quality, int fromStar, int toStar) const {
    Row need{.quality = quality, .starLV = toStar};
    for (const auto& [key, row] : m_rows) {
        // From star 2 to star 4 this adds the rows of 3 and 4; with fromStar at or past toStar the
        // costs stay 0.
        if (row.quality != quality || row.starLV <= fromStar || row.starLV > toStar) continue;
        need.soulnumber += row.soulnumber;
        need.resourcenumber += row.resourcenumber;
        need.resourcetype = row.resourcetype;
    }
    return need;
}
