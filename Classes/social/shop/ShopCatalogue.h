#pragma once

#include <string_view>
#include <vector>

// What the shop's two property lists say, by ShopCategory.
namespace ShopCatalogue {

constexpr int kCategoryCount = 6;

// ShopCategory::None for an unknown name.
int categoryNamed(std::string_view keyName);
// The code that names the category's title and picture.
int idOf(int category);
// In the order of the cards.
std::vector<int> codesOf(int category);
// How many more buildings of the category the town hall allows; 0 where the shop does not keep count.
int roomFor(int category);
// The building that the beginner guide's running task wants bought, or 0.
int buildingForGuide();

}  // namespace ShopCatalogue
