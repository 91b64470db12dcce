/*
 * Reads the shop's categories and cards from the property lists and works out what may still be
 * built. A category is a number that doubles as an index into kKeyNames, whose entry is the key in
 * both lists. The lists are loaded at each call, and building counts come from the troops layer,
 * so results follow the current state.
 */
#include "social/shop/ShopCatalogue.h"

#include <algorithm>

#include "engine/services/Plist.h"
#include "ui/ShowUtil.h"
#include "units/Building.h"
#include "units/GuideTask.h"
#include "units/Surroundings.h"

namespace ShopCatalogue {
namespace {

// The order must match the numbers of ShopCategory, because categoryNamed() returns a position in
// this array: "affairs" gives 1.
constexpr std::string_view kKeyNames[kCategoryCount] = {"treasures", "affairs", "performance",
                                                        "war",       "defence", "protection"};

}  // namespace

int categoryNamed(std::string_view keyName) {
    const auto* found = std::ranges::find(kKeyNames, keyName);
    return found == std::end(kKeyNames) ? ShopCategory::None : static_cast<int>(found - kKeyNames);
}

int idOf(int category) {
    return Plist::load("Shop-Property.plist")["mainContainLayer"][kKeyNames[category]].toInt();
}

std::vector<int> codesOf(int category) {
    const Plist pages = Plist::load("Shop_Detail_Property.plist");
    const std::vector<Plist>& cards = pages[kKeyNames[category]].items();
    std::vector<int> codes(cards.size());
    for (const Plist& card : cards) {
        // A card's id is its place from 0, so cards listed with ids 2, 0, 1 come out in order. An
        // id outside the range is skipped, a negative one too since it becomes huge when unsigned,
        // and a place that no card claims stays 0.
        const auto position = static_cast<size_t>(card["id"].toInt());
        if (position < codes.size()) codes[position] = card["code"].toInt();
    }
    return codes;
}

int roomFor(int category) {
    if (category != ShopCategory::Affairs && category != ShopCategory::War && category != ShopCategory::Defence)
        return 0;
    int room = 0;
    for (const int code : codesOf(category)) {
        room += Building::allowedCount(code) - static_cast<int>(troopsLayer().getBuildingsByCode(code).size());
    }
    // The clamp applies to the category's sum, not to each building.
    return std::max(room, 0);
}

int buildingForGuide() {
    if (!vars().m_flagBeginner) return 0;
    switch (vars().m_currentTask) {
        case GuideTask::kBuildHeroCamp: return Code::HeroCamp;
        case GuideTask::kBuildMine: return Code::SilverMine;
        case GuideTask::kBuildTreasury: return Code::SilverStorage;
        case GuideTask::kBuildFarm: return Code::Farm;
        case GuideTask::kBuildGranary: return Code::FoodStorage;
        case GuideTask::kBuildBarracks: return Code::Barrack;
        case GuideTask::kBuildCannon: return Code::TigerCannon;
        default: return 0;
    }
}

}  // namespace ShopCatalogue
