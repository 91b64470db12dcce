/*
 * Shows what a hero gains from one more star and carries the purchase through. The dialog copies
 * the hero and works out the price when it opens. A tap then passes through payment, the request
 * to the server and its reply, each step handing on the hero as it was and the number of souls.
 * Those later steps are static and touch no member, so they can finish after the dialog is gone.
 * Only an accepted reply takes the souls away and starts the celebration.
 */
#include "hero/souls/UpgradeHeroPanel.h"

#include "data/rules/HeroGrowth.h"
#include "data/rules/StringUtil.h"
#include "data/tables/Infos.h"
#include "hero/HeroPanel.h"
#include "hero/HeroUtil.h"
#include "hero/HeroWidgets.h"
#include "hero/ShowHeroCompositionStars.h"
#include "net/DataInteraction.h"
#include "net/Database.h"
#include "ui/ResourceUsingForm.h"
#include "ui/ShowUtil.h"

namespace {

// One row of the comparison. showsLoss lets a falling figure be written out as well; without it
// only a rise is.
struct GrowthLine {
    const char* titleKey;
    const char* gainKey;
    int growth;  // index into StarGrowth
    float sign;  // a shorter pause between attacks is shown as a larger number
    bool showsLoss;
};

// In the order of heroUi::statsOf.
constexpr GrowthLine kLines[] = {{"starup.attr.hp", "starup.addhp", 1, 1, false},
                                 {"starup.attr.hurt", "starup.addhurt", 4, 1, true},
                                 {"starup.attr.atkspd", "starup.addatkspd", 3, -1, false},
                                 {"starup.attr.speed", "starup.addspeed", 0, 1, false}};

constexpr float kIconX = 354;
constexpr float kTitleX = 380;
// Also bounds the titles: they get 590 - 380 - 40 = 170 units before they wrap or shrink into the
// figures' column.
constexpr float kPresentX = 590;
// A title stops short of the present figure, however long its language writes it.
constexpr float kTitleWidth = kPresentX - kTitleX - 40;
constexpr float kArrowX = 655;
constexpr float kNextX = 720;

}  // namespace

bool UpgradeHeroPanel::init(const _HeroDtoData& hero) {
    m_hero = hero;
    // The price is that of the step from the present star. The code must be in the base table, as
    // at() throws for a missing key.
    m_cost = HeroGrowth::nextStarCost(infos().heroInfo->getAllBaseHeroModelData().at(hero.code), hero.star);
    addWindow(ui::kFullWindow, tr("starup.title"));
    place(ui::button("com_back.png", Callback::unbound([] { goBack(); })), {.at = {70, 597}});
    place(heroUi::figure(hero.code, 1.7f), {.at = {190, 300}});
    place(heroUi::nameAndLevel(hero, 26, heroUi::kInk), {.at = {190, 240}});
    addComparison();

    place(CommponentGen::bigBar(865, 150), {.at = {480, 115}});
    place(
        ui::row({heroUi::soulHead(hero.code), ui::plain(tr("recruitHeros.souls", m_cost.soulnumber), 26, heroUi::kInk)},
                16),
        {.at = {300, 115}});
    place(ui::priceButton(m_cost.resourcenumber, m_cost.resourcetype, {this, &UpgradeHeroPanel::upgradeCallback},
                          {.size = {200, 70}, .once = true}),
          {.at = {kArrowX, 115}});
    return true;
}

void UpgradeHeroPanel::addComparison() {
    place(heroUi::stars(m_hero.star, false), {.at = {kPresentX, 500}, .scale = 1.2f});
    place(Sprite::create("hero_upgrade_arrow.png"), {.at = {kArrowX, 500}, .scale = 1.2f});
    place(heroUi::stars(m_hero.star + 1, false), {.at = {kNextX, 500}, .scale = 1.2f});

    // Both rows are taken at the same level, so the differences below come from the star alone.
    const heroModelData row = infos().heroInfo->getHeroModelData(m_hero.code, m_hero.level, m_hero.star);
    const auto present = heroUi::statsOf(row);
    const auto next = heroUi::statsOf(infos().heroInfo->getHeroModelData(m_hero.code, m_hero.level, m_hero.star + 1));
    // The index ties each line to the figure at the same place in present and next, so kLines and
    // statsOf must change together.
    for (size_t index = 0; const GrowthLine& line : kLines) {
        const float y = 430 - 60.f * index;
        const auto growthAt = [&](int star, Color color) {
            // Read for the present star and the one after it, so the growth list has to reach star
            // + 1.
            const float growth = row.starGrowth[line.growth].at(star);
            // Zero is handled apart because -1 * 0 gives a negative zero, which could be written
            // with a minus sign. A growth of -0.1 in the pause is shown as 0.1.
            return ui::plain(StringUtil::float2string(growth == 0 ? 0 : line.sign * growth), 24, color);
        };
        place(Sprite::create(present[index].icon), {.at = {kIconX, y}, .scale = 0.7f});
        place(ui::label(tr(line.titleKey), {.size = 20, .color = heroUi::kInk, .stroke = 0, .maxWidth = kTitleWidth}),
              {.at = {kTitleX, y}, .anchor = Anchor::Left});
        place(growthAt(m_hero.star, heroUi::kInk), {.at = {kPresentX, y}});
        place(Sprite::create("hero_upgrade_arrow.png"), {.at = {kArrowX, y}, .scale = 0.8f});
        place(growthAt(m_hero.star + 1, heroUi::kValue), {.at = {kNextX, y}});
        // A healer's damage is negative.
        const bool heals = present[index].value < 0;
        // Sizes are compared without their signs: a healer going from -50 to -60 gains 10. An
        // unchanged figure gets no note.
        if (const int gain = std::abs(next[index].value) - std::abs(present[index].value);
            gain > 0 || (gain < 0 && line.showsLoss)) {
            place(ui::plain(tr(heals ? "starup.addheal" : line.gainKey, gain), 18, heroUi::kValue),
                  {.at = {775, y}, .anchor = Anchor::Left});
        }
        ++index;
    }
}

// Once paid for, the star is asked for and celebrated whatever has become of this dialog.
void UpgradeHeroPanel::upgradeCallback() {
    // The callback holds copies of the hero and the souls instead of this dialog.
    ResourceUsingForm::getInstance()->useResource(
        m_cost.resourcetype, m_cost.resourcenumber,
        Callback::unbound([hero = m_hero, souls = m_cost.soulnumber] { sendUpgradeStar(hero, souls); }));
}

void UpgradeHeroPanel::sendUpgradeStar(const _HeroDtoData& hero, int souls) {
    const Callback onReply = Callback::unbound([hero, souls](const Payload& accepted) {
        ShowUtil::closeNetLoading();
        // A reply without a value ends here, with the loading sign removed and the souls
        // untouched.
        if (accepted.has_value()) sureUpgradeMsg(hero, souls);
    });
    DataInteraction::getInstance()->sendHeroUpgradeStar(hero.uid, onReply);
    ShowUtil::showNetLoading();
}

void UpgradeHeroPanel::sureUpgradeMsg(const _HeroDtoData& before, int souls) {
    Database* database = Database::getInstance();
    // Souls are kept as items under the hero's code. They are taken off before goBack, because the
    // souls list reads the counts when it is built.
    database->addItem(before.code, -souls);
    // Weighs the copy from before the purchase against the record now in the database, and is
    // skipped if the hero is no longer there.
    if (const _HeroDtoData* hero = database->findHero(before.uid)) HeroUtil::notePowerChange(before, *hero);
    goBack();
    ShowUtil::showHeroCompositionStars(ShowHeroCompositionStars::StarUp, before.uid);
}

void UpgradeHeroPanel::goBack() {
    ShowUtil::showHeroFragPanel();
}
