/*
 * Builds the card of one recruit prize, whose flags decide its form: a resource, a material or
 * pill, souls, a new hero, or a hero already owned that was turned into souls. Each form sets the
 * picture that reveal later fades in, and those other than a resource also get a description on
 * tap and a way to the page where the prize is used. A resource prize must have been credited
 * before its card is made, because the card prints the kept and lost amounts as they stand on the
 * record.
 */
#include "hero/recruit/RecruitCard.h"

#include <algorithm>

#include "data/rules/Const.h"
#include "data/tables/Infos.h"
#include "hero/HeroPanel.h"
#include "hero/HeroUtil.h"
#include "hero/HeroWidgets.h"
#include "pub/AudioUtils.h"
#include "scene/TopLayer.h"

namespace {

constexpr ui::TextStyle kCountStyle{.size = 20, .color = {249, 244, 104}};
constexpr ui::TextStyle kLostStyle{.size = 16, .color = ui::kLost};
constexpr float kWidestLine = 300;
constexpr float kLostLineBelow = -12;
constexpr Vec2 kItemLift{0, 26};
constexpr int kEffectFrames = 20;

// Plain functions, so that an info button can hold a bare pointer to one and needs nothing from
// the card.
void openSkills() {
    HeroPanel::getInstance()->showSkillUpgrade();
}
void openSouls() {
    HeroPanel::getInstance()->showHeroFrag();
}
void openManager() {
    HeroPanel::getInstance()->showHeroManager();
}

}  // namespace

bool RecruitCard::init(const _HeroDtoData& prize) {
    // The quality becomes part of picture names, here and in reveal, so a value out of range is
    // drawn as the nearest known one.
    m_quality = std::clamp<int>(prize.quality, Quality::Normal, Quality::Epic);
    // The background comes first because the parts are placed by the card's width and centre.
    Sprite::init(fmt::format("recruit_hero_bg{}.png", m_quality));
    // A resource is described by its reward fields and not by its code, so it must leave before
    // the code is looked up in the hero table.
    if (prize.rewardFlag != 0) {
        addResource(prize);
        return true;
    }
    const heroModelData row = HeroUtil::baseRow(prize.code);
    const bool isItem = Const::isMaterial(prize.code) || Const::isExpPill(prize.code);
    isItem ? addItem(prize) : addHero(prize);
    addName(row.name);
    if (!Const::isExpPill(prize.code))
        place(HeroUtil::getHeroCareer(row.career), {.at = {22, 36}, .z = 2, .scale = 0.8f});
    return true;
}

void RecruitCard::addResource(const _HeroDtoData& prize) {
    m_picture = place(Sprite::create(fmt::format("recruit_{}.png", prize.rewardKind)), {.at = centre() + kItemLift});
    addName(tr(fmt::format("recruitHeros.resType.{}", prize.rewardKind)));
    // Odd kinds are silver and even ones food, the same split by which RecruitHeros credits them.
    const char* icon = prize.rewardKind % 2 ? "com_silver.png" : "com_food_small.png";
    place(ui::amount(icon, prize.rewardValue, kCountStyle), {.at = {width() / 2, 80}});
    if (prize.rewardLost == 0) return;
    // Under the card, where only a single draw's card stands: what the stores had no room for.
    Node* lost =
        ui::row({ui::label(tr("barrackres.storesFull"), kLostStyle), ui::amount(icon, prize.rewardLost, kLostStyle)});
    // Shrinks a long line but never enlarges a short one: a width of 400 gives 0.75, one of 200
    // stays at 1.
    lost->setScale(std::min(1.0f, kWidestLine / lost->width()));
    place(lost, {.at = {width() / 2, kLostLineBelow}});
}

void RecruitCard::addItem(const _HeroDtoData& prize) {
    const bool isPill = Const::isExpPill(prize.code);
    const std::string picture = fmt::format("{}_{}.png", isPill ? "exp" : "recreuti", prize.code);
    m_picture = place(ui::fitted(picture, isPill ? Size(130, 130) : Size(170, 200)), {.at = centre() + kItemLift});
    addCount(fmt::format("X{}", prize.fragmentCount));
    isPill ? addButtons("recruitHeros.expPillDescribe", openManager)
           : addButtons("recruitHeros.materialDescribe", openSkills);
}

void RecruitCard::addHero(const _HeroDtoData& prize) {
    // Three cases, in this order: a flag of 1 is a prize of souls; otherwise a uid means a hero
    // that joined the player; a uid of 0 means one already owned, for which souls were given.
    if (prize.fragmentFlag == 1) {
        m_picture = place(heroUi::soulHead(prize.code), {.at = centre() + kItemLift});
        addCount(tr("recruitHeros.souls", prize.fragmentCount));
        return addButtons("recruitHeros.fragDescribe", openSouls);
    }
    place(Sprite::create(fmt::format("recruit_hero_bg_content{}.png", m_quality)), {.at = centre()});
    m_picture = place(heroUi::painting(prize.code), {.at = centre()});
    if (prize.uid != 0) return addButtons("recruitHeros.heroDescribe", openManager);

    // The number of souls is read from the local table by the prize's own quality and star, not by
    // the clamped quality.
    const int souls = infos().heroSoul->getHerouSoul(prize.quality, prize.star).repeatSoul;
    const ui::TextStyle style{.size = 18, .color = heroUi::kPale, .stroke = 0, .maxWidth = 160};
    place(Sprite::create("recruit_exit_bg.png"), {.at = {width() / 2, 86}});
    place(ui::label(tr("recruitHeros.alreadyOwned"), style), {.at = {width() / 2, 97}});
    place(ui::label(tr("recruitHeros.turnedInto", souls), style), {.at = {width() / 2, 75}});
    addButtons("recruitHeros.fragDescribe", openSouls);
}

void RecruitCard::addName(std::string_view name) {
    place(
        ui::holding(Sprite::create("recruit_hero_name_bg.png"), ui::label(name, {.size = 20, .maxWidth = 120}), {0, 1}),
        {.at = {width() / 2, 36}, .z = 1});
}

void RecruitCard::addCount(std::string_view words) {
    place(ui::label(words, kCountStyle), {.at = {width() / 2, 80}});
}

void RecruitCard::addButtons(const char* describeKey, void (*openTab)()) {
    const auto recruitDescribe = [this, describeKey] {
        TopLayer::get()->showInfoWiget(tr(describeKey), this, {-10, -30});
    };
    // An empty node of 170 by 100 serves as the tap area over the picture. Its callback is tied to
    // the card, which the description is shown beside; the info button's callback isn't.
    place(ui::button(Node::create({170, 100}), {this, recruitDescribe}, {.inList = true}), {.at = centre()});
    place(ui::button("com_info.png", Callback::unbound([openTab] { openTab(); }), {.inList = true}),
          {.at = {174, 240}, .z = 2});
}

// The picture starts to fade in at once; the delay holds back the sound and the burst. The burst
// plays on a sprite of its own that removes itself after onFinished has run. Call it after init,
// which sets m_picture.
void RecruitCard::reveal(float delay, bool withSound, Callback onFinished) {
    m_picture->runAction(act::fadeIn(0.2f));
    const auto sound = [withSound] {
        if (withSound) AudioUtils::playSound(Sound::kReward);
    };
    place(Sprite::create(), {.at = centre(), .z = 3, .scale = 2})
        ->runAction(
            act::sequence(act::delay(delay), act::call(sound),
                          ui::flipbook(fmt::format("recruit_effect{}_{{}}.png", m_quality), kEffectFrames, 0.1f),
                          act::call(std::move(onFinished)), act::removeSelf()));
}
