#include "pub/ResourceManager.h"

#include "data/rules/Const.h"
#include "data/tables/Infos.h"
#include "ui/Ui.h"
#include "units/AIUtil.h"

namespace ResourceManager {

namespace {

constexpr Size kShowBox{360, 250};

}  // namespace

std::string getSoldierLogo(int code, LogoStyle style) {
    static constexpr const char* kStyles[] = {"small", "normal",    "cannotTrain", "cannotAchieveLevel", "finish",
                                              "war",   "infoPanel", "warReport",   "normal-small",       "training"};
    const auto index = static_cast<size_t>(style);
    if (index >= std::size(kStyles)) return "error.png";
    // In a list of troops a hero must not pass for a common soldier.
    if (style == LogoStyle::WarReport && Const::isHero(code)) {
        return fmt::format("logo-normal-{}.png", infos().heroInfo->getHeroModelData(code, 1, 1).imageCode);
    }
    if (Const::isHeroNpc(code)) code = infos().soldierInfo->getSoldierModelData(code, 1).ghost;
    if (Const::isHero(code)) code = infos().heroInfo->getHeroModelData(code, 1, 1).ghost;
    return fmt::format("logo-{}-{}.png", kStyles[index], code);
}

Sprite* getSoldierLogo(int code, LogoStyle style, int level, OptionalPoint labelAt) {
    auto* portrait = Sprite::create(getSoldierLogo(code, style));
    auto* label = ui::digits(fmt::format("Lv{}", level), {.size = 20, .color = ui::kGold, .outline = {9, 44, 48}});
    portrait->place(label, {.at = labelAt.value_or(Vec2(label->width() / 2 + 2, 32))});
    return portrait;
}

Sprite* getSoldierLevel(int level) {
    return Sprite::create(fmt::format("{}-level.png", level));
}

Sprite* getBuildingShowSp(int code) {
    // A building is introduced as the player is about to place it: as its build card and the town show level 1.
    if (Const::isBuilding(code)) return AIUtil::buildingImage(code, 1, kShowBox.width, kShowBox.height, false);
    return Sprite::create(fmt::format("logo-build-show-{}.png", code));
}

}  // namespace ResourceManager
