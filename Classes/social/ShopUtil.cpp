/*
 * Builds the nodes that make up a shop card and does the fragment arithmetic behind them. A code
 * is sorted by the same Const tests throughout, material first, then experience pill, then hero,
 * and that kind selects the picture, the description and the count label. Owned heroes, item
 * counts and balances are read when a function is called, so a finished node keeps the figures it
 * was built with.
 */
#include "social/ShopUtil.h"

#include <algorithm>

#include "data/rules/Const.h"
#include "data/tables/Infos.h"
#include "net/Database.h"
#include "pub/Util.h"
#include "ui/Ui.h"

namespace ShopUtil {
namespace {

constexpr Color kShort{236, 90, 90};
constexpr Color kHeldInk{7, 83, 92};

struct Currency {
    int type;
    const char* icon;
    int PlayerDto::*stock;  // null where a price is never shown as too high
};
// Food has no stock member, so its price stays white whatever the player holds.
constexpr Currency kCurrencies[] = {
    {ResourceType::Yuanbao, "com_button_gold.png", &PlayerDto::m_gold},
    {ResourceType::Silver, "com_button_silver.png", &PlayerDto::m_silver},
    {ResourceType::Food, "com_icon_food2.png", nullptr},
    {kArenaCoin, "jjc-coin.png", &PlayerDto::m_heroCoin},
    {kGloryCoin, "glory-coin.png", &PlayerDto::m_gloryCoin},
};

// The result points into the Database's own list: use it at once and do not keep it across a
// change of the heroes.
const _HeroDtoData* ownedHero(int code) {
    const HeroRecords& heroes = Database::getInstance()->heroDtoDatas;
    const auto found = std::ranges::find(heroes, code, &_HeroDtoData::code);
    return found == heroes.end() ? nullptr : &*found;
}

heroModelData heroRow(int code) {
    return infos().heroInfo->getHeroModelData(code, 1, 1);
}

std::string description(int code) {
    if (Const::isMaterial(code)) return tr(fmt::format("shop.hero.matrail.text.{}", code));
    if (Const::isExpPill(code)) return tr(fmt::format("shop.hero.jingyandan.text.{}", code));
    return Const::isHero(code) ? tr("shop.hero.frag.text", fragmentsToSummon(code), Util::aiCode2Name(code)) : "";
}

}  // namespace

bool isHaveTheHero(int code) {
    return ownedHero(code) != nullptr;
}

int getCurFragNum(int code) {
    return Database::getInstance()->itemCount(code);
}

// Counts from no stars up to the star the hero's table row starts with, at the quality of that
// row.
int fragmentsToSummon(int code) {
    const heroModelData row = heroRow(code);
    return infos().heroSoul->getHeroSoulNeed(row.quality, 0, row.star).soulnumber;
}

// An owned hero at star 3 asks for the step from 3 to 4. The next star is capped at the table's
// highest, so a hero already there asks for a step from that star to itself and never for a star
// beyond it.
int getMaxFragNum(int heroCode) {
    const _HeroDtoData* hero = ownedHero(heroCode);
    if (!hero) return fragmentsToSummon(heroCode);
    const HeroSoul& souls = *infos().heroSoul;
    const int nextStar = std::min(hero->star + 1, souls.getMaxStarLv());
    return souls.getHeroSoulNeed(heroRow(heroCode).quality, hero->star, nextStar).soulnumber;
}

Sprite* getItemBg(bool grey) {
    return ui::picture("shop_r20_c8.png", grey);
}

// A hero's picture lies on a frame chosen by quality, padded to two digits: quality 3 takes
// com_frag_head_bg_03.png.
Sprite* getHeroFragSprite(int code, bool grey) {
    if (Const::isMaterial(code)) return ui::picture(fmt::format("{}-1.png", code), grey);
    if (Const::isExpPill(code)) return ui::picture(fmt::format("exp_{}.png", code), grey);
    if (!Const::isHero(code)) return nullptr;
    return ui::holding(ui::picture(fmt::format("com_frag_head_bg_{:02}.png", heroRow(code).quality), grey),
                       ui::picture(fmt::format("frag_{}.png", code), grey));
}

Node* getCostWiget(int cost, int currency) {
    Node* widget = Node::create({135, 40});
    widget->setAnchorPoint(Anchor::Centre);
    widget->place(Sprite::create("shop_word_bg.png"), {.at = widget->centre(), .scale = 1.2f});
    const Currency* kind = std::ranges::find(kCurrencies, currency, &Currency::type);
    // An unlisted currency leaves the plate bare, with neither icon nor number.
    if (kind == std::end(kCurrencies)) return widget;
    // Holding exactly the price is enough: with a cost of 100, a balance of 100 stays white and 99
    // turns red.
    const bool lacking = kind->stock && playerDto().*kind->stock < cost;
    return ui::holding(widget, ui::amount(kind->icon, cost, {.size = 27, .color = lacking ? kShort : kWhite}));
}

Node* getDescripeWight(int code) {
    return ui::holding(ui::slice("shop_word_bg.png", {186, 50}),
                       ui::label(description(code), {.size = 15, .stroke = 0, .box = {176, 46}}));
}

Node* getHeroFragNumLabel(int code) {
    const bool stacks = Const::isMaterial(code) || Const::isExpPill(code);
    // An empty node, not null, so the result can be placed without a check.
    if (!stacks && !Const::isHero(code)) return Node::create();
    std::string held = std::to_string(getCurFragNum(code));
    // Materials and pills show only what is held, such as 12; a hero adds the goal, as in 12/30.
    if (!stacks) held += fmt::format("/{}", getMaxFragNum(code));
    return ui::row({ui::plain(tr("shop.hero.have"), 20, kHeldInk),
                    ui::digits(held, {.size = 20, .color = kHeldInk, .stroke = 0})});
}

}  // namespace ShopUtil
