// Heroes, recruiting and the stackable items.
#include "data/rules/Const.h"
#include "data/tables/Infos.h"
#include "net/Network.h"
#include "net/replies/Handlers.h"
#include "scene/MainScene.h"
#include "scene/TroopsLayer.h"
#include "ui/MainUILayer.h"
#include "units/buildings/Juyitang.h"

namespace replies {
namespace {

constexpr int kLowestQuality = 1;
constexpr int kHighestQuality = 4;

// The list is replaced as a whole. Materials may come mixed in with the heroes and are booked as
// one item each; a code that is neither is skipped.
void playerHeroInfoReturn(const reply::Heroes& heroes) {
    database().heroDtoDatas.clear();
    for (const auto& hero : heroes.items) {
        if (Const::isHero(hero.code)) {
            database().heroDtoDatas.push_back(hero);
        } else if (Const::isMaterial(hero.code)) {
            database().addItem(hero.code, 1);
        }
    }
    reachLoadState(LoadState::Heroes);
}

void refreshHeroHall() {
    if (!MainScene::existing()) return;
    // Only the first hall is refreshed, and through a posted callback, so the update runs after
    // this handler has returned. A town without a hall has nothing to refresh.
    const auto halls = MainScene::existing()->m_troopsLayer->getBuildingsByCode(Code::Juyitang);
    if (auto* hall = halls.empty() ? nullptr : dynamic_cast<Juyitang*>(halls.front())) {
        Callback(hall, &Juyitang::updateStarUpStatus).post();
    }
}

void playerFragmentsReturn(const reply::Items& items) {
    database().fragmentsLists.clear();
    // Keyed by code, so if a code comes twice the later entry wins.
    for (const auto& item : items.items) database().fragmentsLists[item.code] = item;
    refreshHeroHall();
    reachLoadState(LoadState::Items);
}

// A screen that waits for a reply tells a refusal by the empty payload.
Payload unlessRefused(const MessageHead& head, Payload payload) {
    return head.m_errorId == ErrorId::None ? std::move(payload) : Payload{};
}

// Books one prize in the right place: items and hero fragments by their count, a hero with a uid
// as a new hero, and the rest as souls.
void keepRecruit(const _HeroDtoData& prize) {
    const bool isItem = Const::isMaterial(prize.code) || Const::isExpPill(prize.code);
    // Items pass whatever their quality is. Others need 1 to 4, so a hero of quality 0 or 5 is
    // dropped before the soul table is asked about it.
    if (!isItem && (prize.quality < kLowestQuality || prize.quality > kHighestQuality)) return;
    if (isItem || prize.fragmentFlag == 1) {
        database().addItem(prize.code, prize.fragmentCount);
    } else if (Const::isHero(prize.code) && prize.uid != 0) {
        database().heroDtoDatas.push_back(prize);
    } else {
        // A hero that the player already has turns into souls.
        database().addItem(prize.code, infos().heroSoul->getHerouSoul(prize.quality, prize.star).repeatSoul);
    }
}

void requestRecruitHerosReturn(const reply::Recruited& result, const MessageHead& head) {
    HeroRecords& shown = database().newHeroDtoDatas;
    // Holds the prizes of this reply alone. Resources come first, then heroes, and a prize that
    // keepRecruit dropped is still shown.
    shown.clear();
    for (const auto [type, amount] : result.resources) {
        shown.push_back({.quality = kLowestQuality, .rewardFlag = 1, .rewardKind = type, .rewardValue = amount});
    }
    for (const auto& prize : result.heroes) {
        keepRecruit(prize);
        shown.push_back(prize);
    }
    // The callback runs after a refusal too, with the empty payload, so the waiting screen is not
    // left hanging. The prizes are stored by then.
    runCallback(head, unlessRefused(head, lastBuilding()));
    reachLoadState(LoadState::Recruited);
}

void starUpgradeHeroReturn(const reply::HeroStar& upgrade, const MessageHead& head) {
    // An unknown hero changes nothing, yet the request's callback is still posted.
    if (auto* hero = database().findHero(upgrade.heroId)) hero->star = upgrade.star;
    runCallback(head, unlessRefused(head, lastBuilding()));
}

void refreshHeroTalentReturn(const reply::TalentRefreshed& offer, const MessageHead& head) {
    // The rolled talent travels only in the payload, and the stored hero keeps the old one. It
    // changes when replaceHeroTalentReturn applies a talent.
    const _HeroDtoData rolled{.uid = offer.heroId, .talentType = offer.talentType, .talentLevel = offer.talentLevel};
    runCallback(head, unlessRefused(head, rolled));
}

void replaceHeroTalentReturn(const reply::TalentReplaced& talent, const MessageHead& head) {
    auto* hero = database().findHero(talent.heroId);
    if (!hero) {
        // With no hero to hand over, the callback is taken out without being run, so it does not
        // stay registered for a request that has been answered.
        dropCallback(head);
        return;
    }
    hero->talentType = talent.talentType;
    hero->talentLevel = talent.talentLevel;
    runCallback(head, *hero);
}

void recruitSoulboxHerosReturn(const reply::SoulBox& box) {
    // The reference is to the list in Database, not to the reply, so the insert below changes the
    // stored copy.
    auto& heroes = database().soulBoxHeros = box.heroesOfDay;
    // Screens can rely on index 0 being the hero of the week, with the day's heroes after it in
    // the reply's order.
    heroes.insert(heroes.begin(), box.heroOfWeek);
    postToHudInGame(&MainUILayer::refreshSoulbox);
}

}  // namespace

// Each row's reply id comes from its body type, so the order of rows does not matter. Two rows
// with the same id would leave just one in the map.
Handlers heroHandlers() {
    return {
        on(playerHeroInfoReturn),      on(playerFragmentsReturn),
        on(requestRecruitHerosReturn), on(starUpgradeHeroReturn),
        on(refreshHeroTalentReturn),   on(replaceHeroTalentReturn),
        on(recruitSoulboxHerosReturn), replaces<reply::RecruitOffers>(&Database::recruitHerosDatas),
    };
}

}  // namespace replies
