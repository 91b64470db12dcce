/*
 * Shows which heroes' souls the box can give and sells one opening for Yuanbao. The heroes come
 * from the database's soulBoxHeros, where position decides the meaning: the first is the week's,
 * the next three are the day's. A purchase goes through ResourceUsingForm and then to the recruit
 * page's doRecruit, so that page must exist before anything is paid.
 */
#include "hero/recruit/SoulBox.h"

#include "data/rules/HeroGrowth.h"
#include "data/tables/HeroInfo.h"
#include "hero/HeroPanel.h"
#include "hero/HeroUtil.h"
#include "hero/HeroWidgets.h"
#include "hero/recruit/RecruitHeros.h"
#include "net/Database.h"
#include "pub/Util.h"
#include "ui/ResourceUsingForm.h"
#include "ui/ShowUtil.h"

namespace {

// A smaller number of souls is shown as a minimum: 10 becomes "10+", while 25 stands without the
// plus.
constexpr int kMostSouls = 25;
constexpr size_t kHeroesShown = 4;

bool isOpenToPlayer() {
    return Util::getVIPLevel() >= HeroGrowth::kSoulBoxVipLevel;
}

Node* getButton(int code, int souls) {
    auto* look = ui::holding(Sprite::create("packet_bg.png"), heroUi::soulHead(code));
    look->place(ui::digits(fmt::format("{}{}", souls, souls < kMostSouls ? "+" : ""), {.size = 30}),
                {.at = {114, 20}, .anchor = Anchor::Right});
    return ui::button(look, Callback::unbound([code] { heroUi::showHeroDetail(code); }),
                      {.priority = TouchPriority::kPopup});
}

Node* signboard(const char* picture, const char* key) {
    return ui::holding(Sprite::create(picture), ui::label(tr(key), {.size = 18}), {0, 1});
}

}  // namespace

bool SoulBox::init() {
    setCustomerDefinePriority(TouchPriority::kPopup);
    addWindow({700, 470}, tr("soulbox.title"), TouchPriority::kPopup);
    addHeroes(place(ui::slice("soldierInfoBg1.png", {640, 210}), {.at = {350, 265}}));
    place(ui::plain(tr("soulbox.describe"), 20, {78, 24, 0}), {.at = {350, 134}});
    // The colour is only a hint. A grey button still takes the tap, and recruitCallBack checks the
    // VIP level again and leads to the VIP panel.
    place(ui::priceButton(HeroGrowth::kSoulBoxPrice, ResourceType::Yuanbao, {this, &SoulBox::recruitCallBack},
                          {.size = {160, 76},
                           .color = isOpenToPlayer() ? ButtonColor::Green : ButtonColor::Grey,
                           .priority = TouchPriority::kPopup,
                           .once = true}),
          {.at = {350, 70}});
    return true;
}

void SoulBox::addHeroes(Node* shelf) {
    const std::vector<int>& codes = Database::getInstance()->soulBoxHeros;
    // codes[0] is read next, so an empty list leaves the shelf bare.
    if (codes.empty()) return;
    shelf->place(getButton(codes[0], HeroGrowth::soulsOfWeekHero(HeroUtil::baseRow(codes[0]).quality)),
                 {.at = {92, 128}});
    shelf->place(signboard("soulbox_bg_yellow.png", "soulbox.week"), {.at = {92, 38}});
    // Starts after the week's hero and stops at four in all, or sooner if the list is shorter. The
    // three stand at x 258, 406 and 554, with their signboard under the middle one.
    for (size_t index = 1; index < std::min(codes.size(), kHeroesShown); ++index) {
        shelf->place(getButton(codes[index], HeroGrowth::kSoulsOfDayHero), {.at = {110 + 148 * index, 128}});
    }
    shelf->place(signboard("soulbox_bg_blue.png", "soulbox.day"), {.at = {406, 38}});
}

void SoulBox::recruitCallBack() {
    if (!isOpenToPlayer()) {
        ui::toast(tr("soulbox.needsVip"));
        return ShowUtil::showVipPanel();
    }
    // Without the recruit page there is nowhere to show the souls, and nothing is bought.
    auto* page = HeroPanel::isGone() ? nullptr : HeroPanel::existing()->page<RecruitHeros>();
    if (!page || isClosing()) return;
    // The callback is bound to the page and not to this box, since it is the page that sends the
    // recruit once the price is settled.
    ResourceUsingForm::getInstance()->useResource(
        ResourceType::Yuanbao, HeroGrowth::kSoulBoxPrice,
        {page, [page] { page->doRecruit(RecruitKind::SoulBox, HeroGrowth::kSoulBoxPrice); }});
}
