/*
 * Builds a hero's card from one heroWarResult: head, level, star and experience bar. If the hero
 * rose a level, a frame and a caption are added and a timer calls showFlyAttrNum once per entry of
 * kAttributes. m_attrStep carries the position in that table from one call to the next.
 */
#include "scene/BattleHeroItem.h"

#include <cmath>

#include "data/tables/Infos.h"
#include "hero/HeroUtil.h"
#include "pub/SimpleProcessBar.h"
#include "ui/Ui.h"
#include "units/AIUtil.h"

namespace {

// Places in a hero's StarGrowth.
enum Growth { kSpeed = 0, kHitPoints = 1, kAttackSpeed = 3, kDamage = 4 };

struct Attribute {
    const char* textKey;
    Growth growth;
    // As the hero screens show it, from the table row and what the levels have added.
    float (*shown)(const heroModelData& row, float grown);
};

constexpr Attribute kAttributes[] = {
    {"barrack.addhp", kHitPoints, [](const heroModelData&, float grown) { return std::trunc(grown); }},
    {"barrack.addhurt", kDamage, [](const heroModelData&, float grown) { return std::trunc(grown); }},
    {"barrack.addatkspd", kAttackSpeed,
     [](const heroModelData& row, float grown) {
         // The table holds a delay, so a smaller sum gives a higher figure: 2000 shows as 50, 1600
         // as 62.5. The floor of 1 prevents a division by 0.
         return 100000 / std::max(static_cast<float>(row.attackSpeed) + grown, 1.0f);
     }},
    {"barrack.addspeed", kSpeed,
     [](const heroModelData& row, float grown) { return std::ceil((static_cast<float>(row.speed) + grown) / 10); }},
};

}  // namespace

bool BattleHeroItem::init(const heroWarResult& result) {
    m_result = result;
    place(HeroUtil::getHeroHeadBg(infos().heroInfo->getHeroModelData(result.code, 1, 1).quality));
    if (result.code > 0) place(HeroUtil::getHeroLogo(result.code), {.scale = 0.8649f});
    place(ui::digits(fmt::format("Lv{}", result.level), {.size = 17, .color = {255, 230, 50}, .outline = {15, 64, 70}}),
          {.at = {-32, -40}, .z = 3});
    place(ui::picture("hero-start-big.png"), {.at = {-46, 46}, .z = 3, .scale = 0.8f});
    place(ui::digits(result.star, {.size = 17, .outline = {62, 27, 19}}), {.at = {-46, 45}, .z = 3});
    addExperience();
    if (result.levelUp) animationOfLvUp();
    return true;
}

void BattleHeroItem::addExperience() {
    const bool capped = m_result.level >= BattleResults::heroLevelCap();
    // A hero at the cap gets a full bar, whatever percent says.
    const int percent = capped ? 100 : std::clamp(m_result.percent, 0, 100);
    place(SimpleProcessBar::create("hero_exp_bar_bg.png", "hero_exp_bar.png", percent, 100), {.at = {0, -72}})
        ->processInFont();
    // At the cap the text tells a hero held back by the present limit from one at the table's
    // highest level.
    const std::string text = !capped ? fmt::format("{}+{}", tr("barrack.item.exp"), m_result.exp)
                             : m_result.level < infos().heroLvInfo->getMaxLevel() ? tr("barrack.currentMaxlv")
                                                                                  : tr("barrack.maxlv");
    place(ui::label(text, {.size = 16, .color = {248, 247, 146}, .outline = kBlack, .maxWidth = 124}),
          {.at = {0, -96}});
}

void BattleHeroItem::animationOfLvUp() {
    place(ui::picture("fight_hero_up_level_frame.png"), {.z = 2});
    place(ui::picture("fight_hero_lv_up_text.png"), {.at = {0, 55}, .z = 3})
        ->runAction(act::sequence(act::delay(1), act::scaleTo(0.5f, 1.2f), act::scaleTo(0.5f, 1)));
    // The repeats come on top of the first run, so four attributes need three. More would take
    // m_attrStep past the table.
    schedule(&BattleHeroItem::showFlyAttrNum, {.interval = 1, .repeats = std::size(kAttributes) - 1});
}

void BattleHeroItem::showFlyAttrNum() {
    const Attribute& attribute = kAttributes[m_attrStep++];
    const heroModelData row = infos().heroInfo->getHeroModelData(m_result.code, m_result.star, 1);
    const auto& byStar = row.starGrowth[attribute.growth];
    // A star beyond the list takes its last entry.
    const float growth = byStar[std::clamp<size_t>(m_result.star, 0, byStar.size() - 1)];
    const auto at = [&](int level) { return attribute.shown(row, static_cast<float>(level) * growth); };
    // Subtracts the figures as displayed, so the rise agrees with the hero screens: with a growth
    // of 2.5, going from level 3 to 4 shows 7 and 10, a rise of 3. A rise below 1 isn't shown.
    const int rise = static_cast<int>(at(m_result.level) - at(m_result.levelBefore));
    if (rise >= 1) place(AIUtil::flyNum(tr(attribute.textKey, rise), 60, 1.5f), {.at = {0, 40}, .z = 4});
}
