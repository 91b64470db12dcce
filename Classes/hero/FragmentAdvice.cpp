/*
 * Compares the souls a player holds with the cost of the hero's next step and words the result as
 * one translated sentence.
 */
#include "hero/FragmentAdvice.h"

#include "data/rules/Conf.h"
#include "data/rules/Const.h"
#include "data/tables/Infos.h"
#include "hero/HeroUtil.h"
#include "net/Database.h"

std::string needFragDesc(int heroCode) {
    const auto& rows = infos().heroInfo->getAllBaseHeroModelData();
    // contains must come first, because at throws for an unknown code.
    if (!rows.contains(heroCode) || Const::isMaterial(heroCode) || rows.at(heroCode).recruit == 0) return "zero frags";
    const heroModelData& row = rows.at(heroCode);
    // The table holds the Chinese name only.
    const std::string name = HeroUtil::baseRow(heroCode).name;
    const _HeroDtoData* owned = HeroUtil::getHeroDto(heroCode);
    const int star = owned ? owned->star : 0;
    if (star >= infos().heroSoul->getMaxStarLv()) return tr("herofraginfo.maxlvnow", name);

    // A hero not yet owned counts as star 0 and aims at its starting star: with row.star 3 the
    // goal is 3, while an owned one at 3 aims at 4.
    const int nextStar = std::max(star + 1, row.star);
    const int missing = infos().heroSoul->getHeroSoulNeed(row.quality, star, nextStar).soulnumber -
                        Database::getInstance()->itemCount(heroCode);
    if (missing <= 0) return tr(owned ? "herofraginfo.canstar" : "herofraginfo.cancomponet", name);
    return owned ? tr("herofraginfo.curneed1", missing, name, nextStar) : tr("herofraginfo.curneed2", missing, name);
}
