// Stationing, curing and raising the heroes that a player has.
#include "server/hero/Heroes.h"

#include <algorithm>

#include "data/rules/Const.h"
#include "data/rules/HeroGrowth.h"
#include "data/tables/Infos.h"
#include "engine/base/Random.h"
#include "server/session/AllFeatures.h"
#include "server/world/Call.h"
#include "server/world/Rows.h"

namespace server {
namespace {

namespace Random = engine::Random;

// Each talent level is this much less likely than the one below it.
constexpr int kTalentRisePercent = 45;

// Refuses a code without a row, so callers may pass on a number that came from the client.
const heroModelData& heroRow(int code) {
    const auto& rows = infos().heroInfo->getAllBaseHeroModelData();
    const auto found = rows.find(code);
    require(found != rows.end(), ErrorId::BadData);
    return found->second;
}

// Looks only among the caller's own heroes, so another player's hero id is refused like an unknown
// one.
Hero& ownHero(Call& call, uint64_t id) {
    Hero* hero = call.player.findHero(id);
    require(hero != nullptr, ErrorId::BadData);
    return *hero;
}

void cure(Call& call, const request::CureHero& order) {
    Hero& hero = ownHero(call, order.uid);
    // The client has paid, even if the hero got well on this clock a moment ago.
    payForTime(call.world, call.player, {.secondsLeft = hero.healEndTime - now()});
    // 0 stands for a hero who is not healing.
    hero.healEndTime = 0;
}

// A camp id of 0 takes the hero out of his camp; any other puts him there and sends out whoever
// held it.
void station(Call& call, const request::PutHero& order) {
    Hero& hero = ownHero(call, order.heroId);
    if (order.campId != 0) {
        // The answer is not used; the call is made for its check that the id is a hero camp.
        call.building(order.campId, Code::HeroCamp);
        for (Hero& occupant : call.player.heroes) {
            // Only heroes with city 0 are moved out; one in another city keeps his camp even if
            // its number is the same. The hero being stationed may be the occupant himself, so his
            // own camp is set after the loop.
            if (occupant.campId == order.campId && occupant.cityId == 0) occupant.campId = 0;
        }
    }
    hero.campId = order.campId;
    hero.cityId = 0;
}

// Takes the items and answers their experience.
int consume(Player& player, const std::vector<CodeCount>& items, bool (*isSuitable)(int), int errorId) {
    // Small enough for the sum to fit the int that is returned, however many items are listed.
    constexpr int64_t kMostExp = 1'000'000'000;
    int64_t exp = 0;
    for (const auto [code, count] : items) {
        // Checked before anything is taken, so an order for pills cannot use up other items. A
        // code listed twice is taken twice, and the second time must be covered by what the first
        // left.
        require(isSuitable(code), ErrorId::BadData);
        takeItems(player, code, count, errorId);
        exp = std::min(kMostExp, exp + int64_t{count} * HeroGrowth::expOfItem(code));
    }
    // An empty list ends here, as do items that are worth no experience.
    require(exp > 0, ErrorId::BadData);
    return static_cast<int>(exp);
}

void feedPills(Call& call, const request::AddHeroExp& order) {
    Hero& hero = ownHero(call, order.heroId);
    const int gain = consume(call.player, order.items, Const::isExpPill, ErrorId::NoExpPills);
    // The town hall level goes into the sum, so the same pills can bring a hero further in a
    // higher town.
    const auto grown = HeroGrowth::afterPills({hero.level, hero.exp}, gain, call.player.townHallLevel());
    hero.level = grown.level;
    hero.exp = grown.exp;
    call.world.emit(call.player, {Event::HeroGrown, hero.code});
}

// Works like feedPills with materials, but growth depends on the hero's quality and not on the
// town hall.
void upgradeSkill(Call& call, const request::UpgradeHeroSkill& order) {
    Hero& hero = ownHero(call, order.heroId);
    const int gain = consume(call.player, order.items, Const::isMaterial, ErrorId::BadData);
    const auto grown = HeroGrowth::afterMaterials(heroRow(hero.code).quality, {hero.skillLevel, hero.skillExp}, gain);
    hero.skillLevel = grown.level;
    hero.skillExp = grown.exp;
    call.world.emit(call.player, {Event::SkillUpgraded, hero.code});
}

// The star passed in is the one the hero has now, and the cost is for the next. compose passes 0
// for a hero who is not owned yet.
void payForStar(Call& call, const heroModelData& row, int star) {
    const soulUpData cost = HeroGrowth::nextStarCost(row, star);
    // Souls lie among the items under the hero's own code.
    takeItems(call.player, row.code, cost.soulnumber, ErrorId::BadSoulCount);
    spend(call.world, call.player, {cost.resourcetype, cost.resourcenumber});
}

// The client takes the souls off by itself, here and in compose, so no item list may come before the reply.
void raiseStar(Call& call, const request::UpgradeHeroStar& order) {
    call.ifRefused(reply::HeroStar{});
    Hero& hero = ownHero(call, order.uid);
    // Must come before payForStar, which asks for the cost of a star above the present one.
    require(hero.star < infos().heroSoul->getMaxStarLv(), ErrorId::BadData);
    payForStar(call, heroRow(hero.code), hero.star);
    // The star rises only after payment, which was reckoned from the old one, and the reply
    // carries the new one.
    call.reply(reply::HeroStar{hero.id, ++hero.star});
    call.world.emit(call.player, {Event::HeroGrown, hero.code});
}

void compose(Call& call, const request::ComposeHero& order) {
    call.ifRefused(reply::Recruited{});
    // Compared before the cast to int, so that a larger number cannot wrap round to a hero's code.
    require(order.value <= Code::LastHero, ErrorId::BadData);
    const heroModelData& row = heroRow(static_cast<int>(order.value));
    // Refuses a hero who is owned, whom grantHero would otherwise turn into souls that the player
    // had just paid for.
    require(HeroGrowth::isRecruitable(row) && !ownsHero(call.player, row.code), ErrorId::BadData);
    require(roomForHeroes(call.player) > 0, ErrorId::NoSpace);
    payForStar(call, row, 0);
    call.reply(reply::Recruited{.heroes = {grantHero(call.player, row.code)}});
    call.world.emit(call.player, {Event::HeroGrown, row.code});
}

// The offer starts at level 1 and rises while rolls below 45 come, so level 2 or more has a chance
// of 45 percent and level 3 or more 20.25, as far as the table's top level allows.
void rollTalent(Call& call, const request::RefreshTalent& order) {
    call.ifRefused(reply::TalentRefreshed{});
    // Finding the hero comes first, so an unknown one is refused before yuanbao is spent.
    TalentOffer offer{ownHero(call, order.uid).id, Random::between(1, Const::kTalentTypes), 1};
    spend(call.world, call.player, {ResourceType::Yuanbao, constant("refreshTalentCost")});
    while (offer.level < infos().talentInfo->getMaxLevel() && Random::below(100) < kTalentRisePercent) ++offer.level;
    // A player has one offer at a time; a new roll replaces the last, even if that was for another
    // hero.
    call.player.talentOffer = offer;
    call.reply(reply::TalentRefreshed{offer.heroId, offer.type, offer.level});
}

void keepTalent(Call& call, const request::ReplaceTalent& order) {
    call.ifRefused(reply::TalentReplaced{});
    Hero& hero = ownHero(call, order.uid);
    // Taking the offer out empties it, so the same roll cannot be kept twice.
    const TalentOffer offer = std::exchange(call.player.talentOffer, {});
    require(offer.heroId == hero.id, ErrorId::BadData);
    hero.talentType = offer.type;
    hero.talentLevel = offer.level;
    call.reply(reply::TalentReplaced{hero.id, offer.type, offer.level});
}

}  // namespace

// Does not look at the room in the hall; compose and recruit check that before they come here.
_HeroDtoData grantHero(Player& player, int code) {
    const heroModelData& row = heroRow(code);
    if (ownsHero(player, code)) {
        player.items[code] += infos().heroSoul->getHerouSoul(row.quality, row.star).repeatSoul;
        // No hero was added, so the record carries no id.
        return {.code = code, .quality = row.quality, .star = row.star};
    }
    player.heroes.push_back({.id = player.newId(),
                             .code = code,
                             .level = 1,
                             .star = row.star,
                             .skillLevel = 1,
                             .talentType = Random::between(1, Const::kTalentTypes),
                             .talentLevel = 1});
    return recordOf(player.heroes.back());
}

_HeroDtoData grantItems(Player& player, int code, int count) {
    gainItem(player, code, count);
    // Returns before heroRow, so a card needs no row in the hero table.
    if (Const::isCard(code)) return {.code = code, .fragmentCount = count};
    // Whatever is neither card, pill nor material counts as souls. Pills and materials still go
    // through heroRow below, so their codes need rows there.
    const bool souls = !Const::isExpPill(code) && !Const::isMaterial(code);
    return {.code = code, .quality = heroRow(code).quality, .fragmentFlag = souls, .fragmentCount = count};
}

bool ownsHero(const Player& player, int code) {
    return std::ranges::count(player.heroes, code, &Hero::code) > 0;
}

// Without a hall the housing is 0, so the answer can be negative: one hero and no hall give -1.
// Callers compare with the room they need and must not take it for a count.
int roomForHeroes(const Player& player) {
    const Building* hall = player.firstBuilding(Code::Juyitang);
    return (hall ? rowOf(*hall).housingSpace : 0) - static_cast<int>(player.heroes.size());
}

void takeItems(Player& player, int code, int count, int errorId) {
    // A count of 0 or less is refused too, since subtracting a negative one would add items.
    require(count > 0 && player.items[code] >= count, errorId);
    player.items[code] -= count;
}

// Each handler serves the request type that it takes as its second parameter.
void addHeroes(Features& features) {
    features.on(cure);
    features.on(station);
    features.on(feedPills);
    features.on(upgradeSkill);
    features.on(raiseStar);
    features.on(compose);
    features.on(rollTalent);
    features.on(keepTalent);
}

}  // namespace server
