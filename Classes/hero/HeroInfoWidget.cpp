/*
 * Builds the hero popup from a hero record and its translated table row: painting, biography and
 * two lines on targets. The record gives the code and the power, and the row gives the texts and
 * the frame's quality.
 */
#include "hero/HeroInfoWidget.h"

#include "data/tables/Infos.h"
#include "hero/HeroUtil.h"
#include "hero/HeroWidgets.h"

namespace {

constexpr Color kTargetColor{160, 44, 60};

}  // namespace

HeroInfoWidget* HeroInfoWidget::create(int code) {
    const _HeroDtoData* owned = HeroUtil::getHeroDto(code);
    // Without an owned hero the popup gets a record with just the code set, which is enough for
    // the painting and the texts.
    return create(owned ? *owned : _HeroDtoData{.code = code});
}

bool HeroInfoWidget::init(const _HeroDtoData& hero) {
    const heroModelData row = HeroUtil::baseRow(hero.code);
    setCustomerDefinePriority(TouchPriority::kPopup);
    addWindow({700, 450}, row.name, TouchPriority::kPanelButton);
    createHeroImage(hero, row.quality);
    place(ui::plain(row.memo, 22, heroUi::kInk, {390, 120}), {.at = {460, 275}});
    createFightDescripe(row);
    return true;
}

void HeroInfoWidget::createHeroImage(const _HeroDtoData& hero, int quality) {
    auto* frame = Sprite::create(fmt::format("recruit_hero_bg{}.png", quality));
    place(ui::holding(frame, heroUi::painting(hero.code)), {.at = {140, 207}});
    // Power is shown only if the player owns a hero of this code, though the figure itself comes
    // from the record passed in.
    if (!HeroUtil::getHeroDto(hero.code)) return;
    place(ui::plain(tr("hero.info.power", HeroUtil::getPowerValue(hero)), 20, heroUi::kInk), {.at = {140, 46}});
}

void HeroInfoWidget::createFightDescripe(const heroModelData& row) {
    // Lines are placed inside this box, 130 high: the first text takes 116 down to 66 and the
    // second 58 down to 8, so a taller text would run into its neighbour.
    auto* box = place(ui::slice("soldierInfoBg.png", {400, 130}), {.at = {460, 130}});
    // A hero that counters nothing counters "None"; one that prefers nothing takes "Any" target.
    const auto addLine = [box](const char* titleKey, const std::vector<int>& codes, const char* noneKey, float top) {
        box->place(ui::plain(tr(titleKey), 18, heroUi::kInk, {112, 50}), {.at = {16, top}, .anchor = Anchor::TopLeft});
        box->place(ui::plain(codes.empty() ? tr(noneKey) : heroUi::namesOf(codes), 18, kTargetColor, {256, 50}),
                   {.at = {132, top}, .anchor = Anchor::TopLeft});
    };
    addLine("hero.info.counters", row.preferedHurtBuildingCodes, "hero.info.none", 116);
    addLine("hero.info.prefers", row.preferedTargetBuildingCodes, "hero.info.any", 58);
}
