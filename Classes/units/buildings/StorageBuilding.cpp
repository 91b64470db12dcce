/*
 * Lays a fill picture over a silver or food building and changes it as the amount held changes.
 * The amount comes from the building's record, fillStep() turns it into a step, and
 * refreshContainerImg() makes the picture's name from code, variant and step. The picture hangs in
 * m_container, apart from the building's own image, so hiding, selecting and construction must
 * each be passed on to it. The container stays empty until the first scheduled refresh.
 */
#include "units/buildings/StorageBuilding.h"

#include "data/TownFormulas.h"
#include "data/rules/Conf.h"
#include "data/rules/Production.h"
#include "data/rules/ResourceType.h"
#include "pub/Util.h"
#include "ui/ResourceUsingForm.h"
#include "units/AIFactory.h"
#include "units/Surroundings.h"

namespace {

constexpr int kContainerTag = 200;
constexpr int kFillTag = 1;
constexpr int kFillTintAction = 18;

// Which set of fill pictures suits a building's picture, and where it lies on it.
struct FillLook {
    int code;
    int fromPicture;  // holds up to the next row of the code
    int variant;
    Vec2 offset;
};

// The rows of one code must stay in rising order of fromPicture, because fillLook() keeps the last
// row that fits.
constexpr FillLook kFillLooks[] = {
    {Code::SilverMine, 1, 1, {0, 0}},
    {Code::Farm, 1, 1, {0, 0}},
    {Code::Farm, 8, 8, {0, 0}},
    {Code::SilverStorage, 1, 1, {1, -8}},
    {Code::SilverStorage, 2, 1, {2, 2}},
    {Code::SilverStorage, 3, 1, {2, 8}},
    {Code::SilverStorage, 5, 5, {0, -14}},
    {Code::SilverStorage, 6, 5, {0, -12}},
    {Code::SilverStorage, 7, 5, {0, -10}},
    {Code::SilverStorage, 8, 5, {0, -8}},
    {Code::SilverStorage, 9, 5, {0, -6}},
    {Code::SilverStorage, 10, 5, {-1, 1}},
    {Code::SilverStorage, 11, 5, {-1, 20}},
    {Code::SilverStorage, 12, 5, {0, 0}},
    {Code::FoodStorage, 1, 1, {0, -16}},
    {Code::FoodStorage, 2, 1, {0, -10}},
    {Code::FoodStorage, 3, 3, {0, -16}},
    {Code::FoodStorage, 4, 3, {0, -12}},
    {Code::FoodStorage, 5, 3, {2, -6}},
    {Code::FoodStorage, 6, 3, {2, -5}},
    {Code::FoodStorage, 8, 3, {2, -4}},
    {Code::FoodStorage, 10, 3, {2, 14}},
    {Code::FoodStorage, 11, 3, {2, 26}},
    {Code::FoodStorage, 12, 3, {0, 0}},
};

// For silver storage at picture 4, the rows from 1, 2 and 3 fit and the one from 5 does not, so
// the result is variant 1 at {2, 8}. A code without rows gets variant 0 and no offset.
FillLook fillLook(int code, int pictureLevel) {
    FillLook found{};
    for (const FillLook& look : kFillLooks) {
        if (look.code == code && look.fromPicture <= pictureLevel) found = look;
    }
    return found;
}

}  // namespace

bool StorageBuilding::init(int code, int level, int size) {
    if (!Building::init(code, level, size)) return false;
    m_container = place(Sprite::create(), {.z = kContainerTag, .tag = kContainerTag});
    // By then the building has its record.
    schedule("firstFill", {.interval = 0.65f, .repeats = 0}, [this] { refreshContainerImg(); });
    return true;
}

int StorageBuilding::getResourceType() const {
    return m_code == Code::SilverMine || m_code == Code::SilverStorage ? ResourceType::Silver : ResourceType::Food;
}

// Returns a reference into m_dto, so a caller can change the record through it.
int& StorageBuilding::stored() {
    return getResourceType() == ResourceType::Silver ? m_dto.silverStorage : m_dto.foodStorage;
}

// In a raid the full mark is only the part that can be looted: half the capacity of a producer or
// a quarter of a storage's, times the town hall's rate. With a rate of 1, a storage of 1000 is
// measured against 250. A raid without a town hall falls back to the whole capacity. Outside
// campaign and raid, what was robbed is not taken off.
int StorageBuilding::fillStep() {
    const bool silver = getResourceType() == ResourceType::Silver;
    const int capacity = isProducer() ? m_model.resourceMax : silver ? m_model.maxStoredGold : m_model.maxStoredFood;
    const int unrobbed = stored() - (silver ? m_dto.silverRobbed : m_dto.foodRobbed);
    const WarType war = troopsLayer().m_warType;
    const Building* townHall = war == WarType::Raid ? troopsLayer().getFirstBuilding(Code::TownHall) : nullptr;
    if (townHall) {
        const float lootableShare = (isProducer() ? 0.5f : 0.25f) * FormulaUtil::getTownHallSubRate(townHall->getLv());
        return Production::fillStep(unrobbed, static_cast<int>(capacity * lootableShare));
    }
    return Production::fillStep(war == WarType::Campaign || war == WarType::Raid ? unrobbed : stored(), capacity);
}

void StorageBuilding::refreshContainerImg(bool force) {
    const int pictureLevel = AIFactory::getAiLevelImage(m_level, m_code);
    if (pictureLevel == 0) return;
    const FillLook look = fillLook(m_code, pictureLevel);
    const std::string name = fmt::format("{}-{}-0000{}.png", m_code, look.variant, fillStep());
    if (name == m_fillPicture && !force) return;

    // A missing entry is only logged, and the picture is still placed.
    if (vars().m_sysConf->getProp(name, "").empty()) Log::write("config error={}", name);
    m_fillPicture = name;
    m_container->removeAllChildren();
    m_container->place(Sprite::create(name), {.at = configuredOffset(name) + look.offset, .tag = kFillTag});
}

void StorageBuilding::setMeVisible(bool visible) {
    Building::setMeVisible(visible);
    m_container->setVisible(visible);
}

void StorageBuilding::selectAction(bool selected) {
    Building::selectAction(selected);
    tintAsSelected(m_container->getChildByTag<Sprite>(kFillTag), selected, kFillTintAction);
}

void StorageBuilding::setUpgradeFinishedTime(int seconds) {
    Building::setUpgradeFinishedTime(seconds);
    // Brings back the fill that underConstruction() hid.
    if (seconds <= 0) m_container->setVisible(true);
    Util::refreshMyTotalStroageAmount(m_code);
}

void StorageBuilding::underConstruction() {
    Building::underConstruction();
    m_container->setVisible(false);
}

void StorageBuilding::updateOK(Node* sender) {
    Building::updateOK(sender);
    ResourceUsingForm::getInstance()->refreshMainUI();
    if (!isProducer()) {
        FormulaUtil::putResIntoStorageRefresh(getResourceType());
        Util::fullHideOpen(getResourceType());
    }
    m_container->setVisible(true);
    // Forced because a new level can keep the picture's name and still move it: silver storage
    // pictures 2 and 3 share variant 1 but lie at {2, 2} and {2, 8}.
    refreshContainerImg(true);
}
