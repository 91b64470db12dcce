/*
 * Celebrates one result on a darkened screen: a heading, a picture and a caption on a plate, over
 * turning lights. The type given to init chooses which add method reads the database and hands its
 * texts and nodes to addResult. The screen is locked while the panel is shown. The button ends it
 * through confirmCallBack, which may lead on to the achievement panel and drops the recruit
 * results.
 */
#include "hero/ShowHeroCompositionStars.h"

#include <algorithm>

#include "data/tables/Infos.h"
#include "hero/HeroUtil.h"
#include "hero/HeroWidgets.h"
#include "hero/souls/HeroFragView.h"
#include "modes/RankUtil.h"
#include "net/Database.h"
#include "pub/AudioUtils.h"
#include "social/AchievementPanel.h"

namespace {

constexpr Color kPlateInk{75, 43, 19};
constexpr int kGuidedStar = 2;

Node* plateText(std::string_view words, Color color = kPlateInk) {
    return ui::label(words, {.size = 28, .color = color, .stroke = 0, .maxWidth = 280});
}

}  // namespace

bool ShowHeroCompositionStars::init(int type, uint64_t heroId) {
    m_type = type;
    m_heroId = heroId;
    setContentSize(ui::kFullWindow);
    // Closing by a touch outside would bypass confirmCallBack, and with it the clearing of the
    // recruit results and the step to the achievements.
    setOutSideTouchClose(false);
    addLights();
    place(Sprite::create("describe.png"), {.at = {480, 180}});
    if (type == NewHero) addNewHero();
    if (type == StarUp || type == SkillUp) addGrownHero();
    if (type == GloryRank) addGloryRank();
    // The button has to answer while the lock from onEnter is on, hence a priority one below that
    // of the locked screen. It fires once, so the results are not handled twice.
    place(ui::textButton(tr("hero.result.ok"), {this, &ShowHeroCompositionStars::confirmCallBack},
                         {.size = {150, 70}, .priority = TouchPriority::kLockedScreen - 1, .once = true}),
          {.at = {480, 80}});
    AudioUtils::playSound(Sound::kReward);
    return true;
}

void ShowHeroCompositionStars::onEnter() {
    MenuBase::onEnter();
    ui::lockScreen(true);
}

void ShowHeroCompositionStars::onExit() {
    ui::lockScreen(false);
}

void ShowHeroCompositionStars::addLights() {
    const Size shade(4 * winSize().width, 4 * winSize().height);
    // The layer is placed by its corner, so half its size is taken off to centre it. With a window
    // and panel of 960 by 640 the shade is 3840 by 2560 and starts at (-1440, -960).
    place(ColorLayer::create(kBlack, 205, shade), {.at = centre() - shade.centre()});
    // Thirty degrees in 0.2 seconds make a full turn every 2.4 seconds.
    place(Sprite::create("animate_bg.png"), {.at = {480, 374}})->runAction(act::forever(act::rotateBy(0.2f, 30)));
    place(Sprite::create(), {.at = {480, 360}})
        ->runAction(act::forever(ui::flipbook("compositionstars_00{}.png", 7, 0.1f)));
}

void ShowHeroCompositionStars::addResult(std::string_view heading, std::string_view subheading, Node* picture,
                                         Node* caption) {
    place(ui::label(heading, {.size = 40, .color = heroUi::kPale}), {.at = {480, 570}});
    place(ui::label(subheading, {.size = 28, .color = heroUi::kPale}), {.at = {480, 522}});
    place(picture, {.at = {480, 380}, .scale = 1.25f});
    place(caption, {.at = {480, 180}});
}

// A result with a uid is a hero the player has gained. A uid of 0 marks a hero already owned,
// which was turned into souls; their number depends on its quality and star. Without results the
// panel shows just its lights, plate and button.
void ShowHeroCompositionStars::addNewHero() {
    const HeroRecords& results = Database::getInstance()->newHeroDtoDatas;
    if (results.empty()) return;
    const _HeroDtoData& hero = results.front();
    const std::string name = HeroUtil::baseRow(hero.code).name;
    if (hero.uid != 0) return addResult(tr("hero.result.newHero"), "", heroUi::portrait(hero.code), plateText(name));
    const int souls = infos().heroSoul->getHerouSoul(hero.quality, hero.star).repeatSoul;
    addResult(
        tr("recruitHeros.alreadyOwned"), tr("hero.result.turnedInto", souls), heroUi::soulHead(hero.code),
        ui::row({plateText(tr("hero.result.souls", name)), plateText(fmt::format("X{}", souls), {37, 134, 189})}));
}

// Star and skill level are read from the player's own record, so that record must already hold the
// new values when the panel is created. An unknown id leaves the plate empty.
void ShowHeroCompositionStars::addGrownHero() {
    const _HeroDtoData* hero = Database::getInstance()->findHero(m_heroId);
    if (!hero) return;
    const heroModelData row = HeroUtil::baseRow(hero->code);
    if (m_type == StarUp) {
        return addResult(tr("com.hero.upstar", row.name, hero->star), "", heroUi::head(*hero), plateText(row.name));
    }
    const std::string skill = HeroUtil::skillName(infos().skillInfo->geSkill(row.skill, hero->skillLevel));
    addResult(tr("hero.result.levelUp"), tr("com.hero.skillup", row.name, hero->skillLevel),
              HeroUtil::getSkillLogo(row.skill), plateText(skill + "      " + tr("hero.level", hero->skillLevel)));
}

void ShowHeroCompositionStars::addGloryRank() {
    // The row is looked up by the player's present honour, so the honour has to be updated before
    // this panel opens.
    const rankWSRYReward& rank = infos().randWSRYReward->getRankData(playerDto().m_honor);
    const ui::TextStyle figures{.size = 20, .color = kPlateInk, .stroke = 0};
    auto* rewards = ui::row(
        {ui::amount("com_silver.png", rank.extraSilver, figures), ui::amount("com_food.png", rank.extraFood, figures)},
        40);
    addResult(tr("com.glory.up"), "", RankUtil::getWSRYRankLogo(rank.level, rank.type),
              ui::column({ui::plain(tr("com.glory.nextReward"), 16, kPlateInk), rewards}, -4));
}

// The first tasks about heroes lead straight on to their rewards.
bool ShowHeroCompositionStars::completesTask() const {
    Database* database = Database::getInstance();
    if (m_type == NewHero) {
        const HeroRecords& results = database->newHeroDtoDatas;
        // Only the first result counts, the same one that addNewHero displays.
        return !results.empty() && std::ranges::count(kGuidedHeroes, results.front().code) > 0;
    }
    // Skill and rank results leave the hero null and so complete nothing. A star-up counts just
    // for the first guided hero on reaching exactly 2 stars; going from 2 to 3 does not.
    const _HeroDtoData* hero = m_type == StarUp ? database->findHero(m_heroId) : nullptr;
    return hero && hero->code == kFirstGuidedHero && hero->star == kGuidedStar;
}

void ShowHeroCompositionStars::confirmCallBack() {
    ui::lockScreen(false);
    // The check comes before the clearing because it reads the recruit results. The lock is lifted
    // earlier still, so that the achievement panel does not open on a locked screen.
    if (completesTask()) Navigator::show(AchievementPanel::create());
    if (m_type == NewHero) Database::getInstance()->newHeroDtoDatas.clear();
    if (isRunning()) close();
}
