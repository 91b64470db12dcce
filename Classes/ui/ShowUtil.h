#pragma once

#include <cstdint>

class Building;

// The pages of the shop.
namespace ShopCategory {
enum : int { None = -1, Treasures, Affairs, Performance, War, Defence, Protection };
}

// Which building and which of its commands ShowUtil::unitSelectedGuide leads to. Tables carry these as integers.
namespace GuideKind {
enum : int {
    Upgrade = 2,
    ClearObstacle = 5,
    Train = 6,
    MakeSpell = 7,
    Research = 8,
    Command = 10,
    EmptyHeroCamp = 11,
    HealingHeroCamp = 12,
};
}

// Opens each feature's window the same way for every caller, and leads the player to buildings.
namespace ShowUtil {

void showCheckpointMaps(int stage);
void showRecruitHeros();
void showHeroManager(Building* hall = nullptr);
void showHeroSkillUpgrade();
void showHeroFragPanel();
void showHeroCamp(Building* camp);
void showHeroPanel();
void showHeroCompositionStars(int type, uint64_t heroId);
void showVipPanel();
void showWarReportSystem(int tab);
void showCompetition();
void showRankPanel(int tab);
void showPenePanel();
void showShopHeroPanel();
void showGloryShop();
void jumpToShopPanelByType(int category);
void jumpToShopItemByCode(int code);
void showNetLoading();
void closeNetLoading();

// -1 when the shop does not have the code.
int getShopIdByCode(int code);
int getShopTypeByCode(int code);
int getShopTypeByBuildCode(int code);

// Code 0 is any building that suits the kind.
void unitSelectedGuide(int code, int kind = GuideKind::Upgrade);
void juyitangUpGuide();
void finishedAtOnceGuide(int flag = 1);

}  // namespace ShowUtil
