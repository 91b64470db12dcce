/*
 * Opens the game's panels on request and looks up shop goods by their code. A plain opener creates
 * a panel and passes it to Navigator::show; the hero openers share openHeroPanel() and then choose
 * a page. The shop lookups report an unknown code through default values instead of failing, and
 * the waiting sign for the network is shown and closed here too.
 */
#include "ui/ShowUtil.h"

#include <algorithm>

#include "data/Vars.h"
#include "engine/services/Plist.h"
#include "hero/HeroPanel.h"
#include "hero/ShowHeroCompositionStars.h"
#include "modes/Competition.h"
#include "modes/GameStages.h"
#include "modes/PenetratePanel.h"
#include "modes/PenetrateUtil.h"
#include "modes/RankListPanel.h"
#include "modes/WarreportSystem.h"
#include "net/Database.h"
#include "social/BeginnerGuider.h"
#include "social/NewGuideTouchHandle.h"
#include "social/ShopHeroPanel.h"
#include "social/ShopMainDisplay.h"
#include "social/VipPanel.h"
#include "social/shop/ShopCatalogue.h"
#include "ui/NetLoading.h"
#include "ui/Ui.h"
#include "units/buildings/HeroCamp.h"

namespace ShowUtil {
namespace {

// The defaults are what a failed search returns: no category and the id -1.
struct ShopEntry {
    int category = ShopCategory::None;
    int goodsId = -1;
};

// Walks through the categories in order and stops at the first match, so goods listed under two of
// them are reported under the earlier one.
ShopEntry findInShop(int code) {
    const auto shop = Plist::load("Shop_Detail_Property.plist");
    for (const auto& category : shop.items()) {
        for (const auto& goods : category.items()) {
            if (goods["code"].toInt() == code)
                return {ShopCatalogue::categoryNamed(category.key()), goods["id"].toInt()};
        }
    }
    return {};
}

// Shows the panel before returning it, so callers choose the page on a panel that is already open.
HeroPanel* openHeroPanel() {
    auto* panel = HeroPanel::getInstance();
    Navigator::show(panel);
    return panel;
}

}  // namespace

void showCheckpointMaps(int stage) {
    Navigator::show(GameStages::create(stage));
}

void showRecruitHeros() {
    openHeroPanel()->showHeroSearch();
    // The guide moves on only once the search page has been opened.
    if (Vars::getInstance()->m_flagBeginner) BeginnerGuider::getInstance()->showNextGuiderView();
}

void showHeroManager(Building* /*hall*/) {
    openHeroPanel()->showHeroManager();
}
void showHeroSkillUpgrade() {
    openHeroPanel()->showSkillUpgrade();
}
void showHeroFragPanel() {
    openHeroPanel()->showHeroFrag();
}
void showHeroCamp(Building* camp) {
    // The cast yields null for a building that is not a HeroCamp, and the panel is then called
    // with null.
    openHeroPanel()->showHeroCamp(dynamic_cast<HeroCamp*>(camp));
}
void showHeroPanel() {
    openHeroPanel()->m_beginnerGuiderId = GuideId::kHeroes;
}
void showHeroCompositionStars(int type, uint64_t heroId) {
    Navigator::show(ShowHeroCompositionStars::create(type, heroId), false);
}
void showVipPanel() {
    Navigator::show(VipPanel::create());
}
void showWarReportSystem(int tab) {
    Navigator::show(WarreportSystem::create(tab));
}
void showCompetition() {
    Navigator::show(Competition::create(), true, Opening::Still);
}

void showRankPanel(int tab) {
    Navigator::show(RankListPanel::create(tab), true, Opening::Still);
    // Comes second, because opening another panel may remove the waiting sign.
    showNetLoading();
}

void showPenePanel() {
    // Without an available hero the player gets a toast and no panel opens.
    if (!PenetrateUtil::isAvailableHero()) return ui::toast(tr("fht.tishi.hero.no.enough"));
    Navigator::show(PenetratePanel::create());
}

void showShopHeroPanel() {
    Navigator::show(ShopHeroPanel::create(ShopHeroPanel::kHeroShop));
}
void showGloryShop() {
    Navigator::show(ShopHeroPanel::create(ShopHeroPanel::kGloryShop));
}

void jumpToShopPanelByType(int category) {
    auto* shop = ShopMainDisplay::create();
    Navigator::show(shop, true, Opening::Still);
    shop->jump2Shop(category, 0);
}

void jumpToShopItemByCode(int code) {
    Navigator::closeAll();
    const ShopEntry entry = findInShop(code);
    auto* shop = ShopMainDisplay::create();
    Navigator::show(shop);
    // For an unknown code the shop stays open without a jump to any goods.
    if (entry.category == ShopCategory::None) return;
    shop->jump2Shop(entry.category, code);
    if (auto* card = shop->findGoods(entry.goodsId)) {
        // The guide's pointer is a shared instance, so it is taken from its old place before it
        // goes onto this card, 80 to the left of the centre: a centre at (100, 120) puts it at
        // (20, 120).
        NewGuideTouchHandle::removeAchivementGuiderView();
        card->place(NewGuideTouchHandle::getAchivementInstance(), {.at = card->centre() - Vec2(80, 0), .z = 10})
            ->setRotation(-90);
    }
}

void showNetLoading() {
    Navigator::show(NetLoading::create(), false);
}

void closeNetLoading() {
    for (auto* panel : Navigator::panels()) {
        // Uses closePanel() rather than close(), so the screen lock is released and the beginner
        // guide is left alone.
        if (auto* waiting = dynamic_cast<NetLoading*>(panel)) waiting->closePanel();
    }
}

int getShopIdByCode(int code) {
    // Gives -1 for a code that the shop does not list.
    return findInShop(code).goodsId;
}
int getShopTypeByCode(int code) {
    return findInShop(code).category;
}

int getShopTypeByBuildCode(int code) {
    const auto& categories = Database::getInstance()->shopCategoryByCode;
    const auto found = categories.find(code);
    // Reads the category's name from the database map, without a search through the shop's goods,
    // and turns it into the number.
    return found == categories.end() ? ShopCategory::None : ShopCatalogue::categoryNamed(found->second);
}

}  // namespace ShowUtil
