// The four ways to recruit: their offers, their prices and what they draw.
#include <algorithm>
#include <array>

#include "data/rules/Const.h"
#include "data/rules/HeroGrowth.h"
#include "data/tables/Infos.h"
#include "engine/base/Random.h"
#include "server/hero/Heroes.h"
#include "server/session/AllFeatures.h"
#include "server/town/Town.h"
#include "server/world/Call.h"
#include "server/world/Rows.h"

namespace server {
namespace {

namespace Random = engine::Random;
using namespace HeroGrowth;

constexpr int kFreeSilverRecruitsPerDay = 5;
constexpr int kFirstSilverPrice = 1000;
// Keeps the price inside an int: 1000 doubled 20 times is 1,048,576,000, while 22 doublings would
// overflow.
constexpr int kMostDoublings = 20;
constexpr int kPremiumPrice = 199;
constexpr int kGrandPrice = 1688;
// The promised hero is one of the nine, so the other eight come from the premium pool.
constexpr int kGrandPrizes = 9;
constexpr int kHeroesOfDay = 3;
constexpr int kFirstHero = 25009;
// A town hall of level 5 draws 2000 silver or food.
constexpr int kStockPerTownHallLevel = 400;

// Chances in per cent.
template <size_t N>
using Odds = std::array<int, N>;
using QualityOdds = Odds<4>;
// The order is that of Pool::prizes, whose rolled index is used as a Prize.
enum Prize { WholeHero, Souls, Pills, Materials, Stock };

// Each row of odds must add up to 100, as roll draws from 0 to 99 and gives any remainder to the
// last entry.
struct Pool {
    Odds<5> prizes;
    QualityOdds heroes;
    QualityOdds souls;
    Odds<3> itemSizes;
    // Counts souls, pills and materials; a whole hero or a stock of resources ignores it.
    int mostOfOne;
};

constexpr Pool kSilverPool{{6, 30, 24, 20, 20}, {85, 15, 0, 0}, {55, 35, 10, 0}, {85, 15, 0}, 3};
// The zeros rule prizes out: this pool never gives resources, nor the smallest size of pill or
// material.
constexpr Pool kPremiumPool{{20, 44, 18, 18, 0}, {20, 50, 25, 5}, {10, 40, 35, 15}, {0, 80, 20}, 5};
// Only the two highest of the four qualities can come.
constexpr QualityOdds kPromisedHero{0, 0, 80, 20};

// Takes each chance off the number drawn until it falls below zero. With the silver prizes, 20
// less 6 leaves 14, and 14 less 30 is negative, so index 1, Souls, is answered. An entry of 0 is
// always passed over unless it is the last.
template <size_t N>
int roll(const Odds<N>& odds) {
    int index = 0;
    for (int left = Random::below(100); index + 1 < std::ssize(odds) && (left -= odds[index]) >= 0;) ++index;
    return index;
}

// Never answers an empty list but refuses instead, so callers may index or take a remainder
// without looking.
std::vector<int> heroesOfQuality(int lowest, int highest) {
    std::vector<int> codes;
    for (const auto& [code, row] : infos().heroInfo->getAllBaseHeroModelData()) {
        if (isRecruitable(row) && Const::inRange(row.quality, lowest, highest)) codes.push_back(code);
    }
    require(!codes.empty(), ErrorId::BadData);
    return codes;
}

// Quality is drawn first and then a hero evenly within it, so adding heroes to a quality does not
// make that quality more likely.
int drawHeroCode(const QualityOdds& odds) {
    const int quality = Quality::Normal + roll(odds);
    const std::vector<int> codes = heroesOfQuality(quality, quality);
    return codes[Random::below(static_cast<int>(codes.size()))];
}

// The same for everybody, and turning with the calendar.
reply::SoulBox soulBox(World&, Player&) {
    const size_t day = timeOfDay(now(), 12) / kDay;
    const std::vector<int> best = heroesOfQuality(Quality::Rare, Quality::Epic);
    // Dividing by 7 holds the choice for seven days. On day 15 with 5 heroes, 15 / 7 is 2 and the
    // third is chosen.
    reply::SoulBox box{.heroOfWeek = best[day / 7 % best.size()]};
    std::vector<int> others = heroesOfQuality(Quality::Good, Quality::Epic);
    // Keeps the hero of the week from appearing among those of the day as well.
    std::erase(others, box.heroOfWeek);
    // Each day moves on by three places. With 20 others, day 15 starts at 45 and takes places 5, 6
    // and 7, and day 16 takes 8, 9 and 10.
    for (size_t i = 0; i < kHeroesOfDay; ++i)
        box.heroesOfDay.push_back(others[(day * kHeroesOfDay + i) % others.size()]);
    return box;
}

// Adds one prize. A whole hero comes only while `room` lasts.
void draw(Player& player, const Pool& pool, int& room, reply::Recruited& result) {
    const int count = Random::between(1, pool.mostOfOne);
    int prize = roll(pool.prizes);
    // The prize is not rolled again, so a full hall turns the chance of a hero into a chance of
    // souls.
    if (prize == WholeHero && room <= 0) prize = Souls;
    if (prize == Stock) {
        const bool silver = Random::below(2) == 0;
        const int amount = kStockPerTownHallLevel * player.townHallLevel();
        gain(player, silver ? ResourceType::Silver : ResourceType::Food, amount);
        result.resources.push_back({silver ? 1 : 2, amount});
    } else if (prize == WholeHero) {
        // The place is used up even if grantHero then gives souls for a hero already owned, so a
        // draw may add fewer heroes than there was room for, but never more.
        --room;
        result.heroes.push_back(grantHero(player, drawHeroCode(pool.heroes)));
    } else {
        // The rolled size is added to the smallest code, so the three sizes must have consecutive
        // codes.
        const int smallest = prize == Pills ? Code::SmallExpPill : Code::SmallMaterial;
        const int code = prize == Souls ? drawHeroCode(pool.souls) : smallest + roll(pool.itemSizes);
        result.heroes.push_back(grantItems(player, code, count));
    }
}

void drawSoulBox(Call& call, reply::Recruited& result) {
    // Reckoned again on the server, so the request has no say in which heroes are in the box.
    const reply::SoulBox box = soulBox(call.world, call.player);
    const auto addSouls = [&](int code, int least) {
        // Gives from `least` up to `least` + kSoulsOfDayHero - 1 souls.
        result.heroes.push_back(grantItems(call.player, code, least + Random::below(kSoulsOfDayHero)));
    };
    addSouls(box.heroOfWeek, soulsOfWeekHero(infos().heroInfo->getHeroModelData(box.heroOfWeek, 1, 1).quality));
    for (const int code : box.heroesOfDay) addSouls(code, kSoulsOfDayHero);
    // With no room the extra draw cannot give a whole hero, which is why recruit asks for no space
    // for a soul box.
    int noRoom = 0;
    draw(call.player, kPremiumPool, noRoom, result);
}

reply::Recruited drawPrizes(Call& call, int kind, int room) {
    Player& player = call.player;
    reply::Recruited result;
    if (kind == RecruitKind::SoulBox) {
        drawSoulBox(call, result);
    } else if (kind == RecruitKind::Grand) {
        // Keeps one place for the promised hero, who is granted after the eight draws.
        --room;
        for (int i = 1; i < kGrandPrizes; ++i) draw(player, kPremiumPool, room, result);
        result.heroes.push_back(grantHero(player, drawHeroCode(kPromisedHero)));
    } else if (kind == RecruitKind::Premium && player.heroes.empty()) {
        // The guide cannot go on without a hero.
        result.heroes.push_back(grantHero(player, kFirstHero));
    } else {
        draw(player, kind == RecruitKind::Silver ? kSilverPool : kPremiumPool, room, result);
    }
    return result;
}

// Doubles with each paid recruit of the day: 1000, 2000, 4000, and 8000 after three.
int silverPrice(const Recruiting& state) {
    return kFirstSilverPrice << std::min(state.paidSilverToday, kMostDoublings);
}

reply::RecruitOffers offers(World&, Player& player) {
    const Recruiting& state = player.recruiting;
    return {{{RecruitKind::Silver, kFreeSilverRecruitsPerDay - state.freeSilverToday, state.silverWaitEnd,
              silverPrice(state)},
             {RecruitKind::Premium, state.premiumWaitEnd == 0, state.premiumWaitEnd, kPremiumPrice},
             {RecruitKind::Grand, 0, 0, kGrandPrice},
             {RecruitKind::SoulBox, 0, 0, kSoulBoxPrice}}};
}

void startWait(int& waitEnd, int seconds) {
    // A wait with up to kClockSlack seconds left is accepted as over, for a client whose clock
    // runs a little ahead. An end of 0 always passes.
    require(waitEnd <= now() + kClockSlack, ErrorId::BadData);
    waitEnd = now() + seconds;
}

void payInSilver(Call& call, int price) {
    Recruiting& state = call.player.recruiting;
    if (price == 0) {
        // Compares the count from before this recruit, so 0 to 4 pass and the sixth free one of
        // the day is refused.
        require(state.freeSilverToday++ < kFreeSilverRecruitsPerDay, ErrorId::BadData);
        // Returns before paidSilverToday is raised, so free recruits do not make the paid ones
        // dearer.
        return startWait(state.silverWaitEnd, kSilverRecruitWait);
    }
    // Just after midnight the client may have paid yesterday's higher price.
    require(price >= silverPrice(state), ErrorId::BadData);
    require(price <= kSilverPriceWithoutVip || vipOf(call.player).level > 0, ErrorId::VipOnly);
    spend(call.world, call.player, {ResourceType::Silver, price});
    ++state.paidSilverToday;
}

// Answers the kind that has been paid for.
int pay(Call& call, const request::Recruit& order) {
    const auto payYuanbao = [&](int price) { spend(call.world, call.player, {ResourceType::Yuanbao, price}); };
    switch (order.kind) {
        case Code::RecruitCard:
        case Code::GrandRecruitCard:
            takeItems(call.player, order.kind, 1, ErrorId::NoResources);
            // A ticket answers the kind that it stands for, so the drawing need not know how it
            // was paid.
            return order.kind == Code::RecruitCard ? RecruitKind::Premium : RecruitKind::Grand;
        case RecruitKind::Silver: payInSilver(call, order.price); break;
        case RecruitKind::Premium:
            // The client's price only chooses between free and paid; the amount spent is always
            // kPremiumPrice.
            order.price == 0 ? startWait(call.player.recruiting.premiumWaitEnd, kPremiumRecruitWait)
                             : payYuanbao(kPremiumPrice);
            break;
        case RecruitKind::Grand: payYuanbao(kGrandPrice); break;
        case RecruitKind::SoulBox:
            require(vipOf(call.player).level >= kSoulBoxVipLevel, ErrorId::VipOnly);
            payYuanbao(kSoulBoxPrice);
            break;
        default: throw Refusal{ErrorId::BadData};
    }
    return order.kind;
}

void recruit(Call& call, const request::Recruit& order) {
    call.ifRefused(reply::Recruited{});
    const int kind = pay(call, order);
    // Depends on the kind that pay answers, since the order itself may name a ticket.
    const int room = kind == RecruitKind::Grand ? kHeroesOfGrandRecruit : 1;
    require(kind == RecruitKind::SoulBox || roomForHeroes(call.player) >= room, ErrorId::NoSpace);
    call.reply(drawPrizes(call, kind, room));
    call.world.emit(call.player, {Event::Recruited, kind});
}

reply::Recruited noResults(World&, Player&) {
    return {};
}

// Sets waits that are over back to 0, the value that offers reads as ready.
void endWaits(World& world, Player& player) {
    bool ended = false;
    for (int* waitEnd : {&player.recruiting.silverWaitEnd, &player.recruiting.premiumWaitEnd}) {
        // 0 means that no wait is running, so it must not count as one that has just ended.
        if (*waitEnd == 0 || *waitEnd > now()) continue;
        *waitEnd = 0;
        ended = true;
    }
    // Sent once, even if both waits ended together.
    if (ended) world.pushState(player, Reply::RecruitOffers);
}

void startDay(World& world, Player& player) {
    // The waits are left as they are, so one begun before midnight runs on into the new day.
    player.recruiting.freeSilverToday = player.recruiting.paidSilverToday = 0;
    world.pushState(player, Reply::RecruitOffers);
    world.pushState(player, Reply::SoulBox);
}

}  // namespace

// The three state builders answer with the current offers, the soul box and an empty result, while
// recruit is the only request handled here.
void addRecruiting(Features& features) {
    features.state(offers);
    features.state(soulBox);
    features.state(noResults);
    features.on(recruit);
    features.timePassed.add(endWaits);
    features.newDay.add(startDay);
}

}  // namespace server
