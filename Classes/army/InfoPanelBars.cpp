/*
 * Draws the column of bars on a building's panel, either with figures of the present level or, for
 * an upgrade, with the present value beside the next level's. addBars picks the bars by building
 * code and passes them through small helpers to newBarText, which places icon, bar and labels. A
 * bar's position comes from how many m_bars already holds, so the order of calls is the order on
 * screen. The timed refreshes rewrite the first bar, so the live figure has to be added first.
 */
#include "army/InfoPanel.h"
#include "data/rules/StringUtil.h"
#include "data/tables/VIPInfo.h"
#include "net/Database.h"
#include "pub/SimpleX9ProcessBar.h"
#include "pub/Util.h"
#include "ui/Ui.h"
#include "units/Surroundings.h"
#include "units/buildings/Barrack.h"
#include "units/buildings/EconomicBuilding.h"
#include "units/buildings/Spell.h"

namespace {

using Row = buildingModelData;

constexpr int kValueTag = 19;
constexpr float kBarSpacing = 62;
constexpr const char* kCapacityIcon = "Interface_window_soldiers capacity.png";

const char* storeIcon(bool food) {
    return food ? "food_contain.png" : "silver_contain.png";
}

}  // namespace

// The bars special to a building come first, then hit points, then the territory count for
// Fenghuotai.
void InfoPanel::addBars() {
    switch (m_code) {
        case Code::Farm:
        case Code::SilverMine: addProducerBars(); break;
        case Code::FoodStorage: addStoreBar(ResourceType::Food, !isInfoPanel()); break;
        case Code::SilverStorage: addStoreBar(ResourceType::Silver, !isInfoPanel()); break;
        case Code::WomanHouse: addWorkerBar(); break;
        case Code::TownHall:
        case Code::Fenghuotai:
            // The town hall shows stored against capacity even in upgrade mode; Fenghuotai
            // switches to the comparison with the next level there.
            for (const int type : {ResourceType::Food, ResourceType::Silver}) {
                addStoreBar(type, !isInfoPanel() && m_code == Code::Fenghuotai);
            }
            break;
        case Code::Camp: addCampBar(); break;
        case Code::SpellForge:
            addCapacityBar(kCapacityIcon, "spellCnt.bar", &Row::housingSpace, spellSpaceUsed());
            break;
        case Code::HeroCamp: addHeroCampBars(); break;
        case Code::Juyitang:
            addCapacityBar(kCapacityIcon, "juyitan.bar", &Row::housingSpace,
                           static_cast<int>(Database::getInstance()->heroDtoDatas.size()));
            break;
        case Code::Barrack:
            addCapacityBar(kCapacityIcon, "trainning.bar", &Row::unitProduction, trainingSpaceUsed());
            if (isInfoPanel()) schedule(&InfoPanel::refreshBarrack, 1);
            break;
        default:
            if (isTower()) addTowerBars();
    }
    // In info mode the value and the capacity are the same field here, so the bar is full.
    addCapacityBar("Interface_window_Health Point.png", "blood.bar", &Row::hitpoints, m_model.hitpoints);
    if (m_code == Code::Fenghuotai) {
        addCapacityBar("territory_count.png", "territory", &Row::unitProduction,
                       static_cast<int>(Database::getInstance()->cityDatas.size()));
    }
    if (vars().m_flagBeginner && (m_code == Code::HeroCamp || m_code == Code::Juyitang))
        m_building->setSelectedEffect(false);
}

void InfoPanel::addProducerBars() {
    const bool farm = m_code == Code::Farm;
    addCapacityBar(storeIcon(farm), "resNow.bar", &Row::resourceMax, produceReady());
    const char* rateIcon = farm ? "Interface_window_food.png" : "Interface_window_silver.png";
    if (!isInfoPanel()) return newBarUp(rateIcon, &Row::resourcePerHour, "up.resRate.bar.tip");

    // The factor goes into the text alone, after an x and when above 1; the bar itself stays on
    // the unmultiplied rate.
    std::string rate = std::to_string(m_model.resourcePerHour);
    const float factor = Util::getVipResOutputSpeedXbyType(farm ? VipOutput::Food : VipOutput::Silver);
    if (factor > 1) rate += "x" + StringUtil::float2string(factor);
    newBarText(rateIcon, m_model.resourcePerHour, m_max.resourcePerHour, {}, tr("info.resRate.bar.tip", rate));
    schedule(&InfoPanel::refreshProduce, 4);
}

void InfoPanel::addStoreBar(int resourceType, bool compared) {
    const bool food = resourceType == ResourceType::Food;
    const Column capacity = food ? &Row::maxStoredFood : &Row::maxStoredGold;
    if (compared) return newBarUp(storeIcon(food), capacity, "up.storage.bar.tip");
    const _BuildingDtoData& record = m_building->getDto();
    newBar(storeIcon(food), food ? record.foodStorage : record.silverStorage, m_model.*capacity,
           "info.storage.bar.tip");
}

void InfoPanel::addWorkerBar() {
    if (!isInfoPanel()) return newBarUp("workers_count.png", &Row::lv, "up.worker.bar.tip");
    newBar("workers_count.png", m_level, m_max.lv, "info.worker.bar.tip");
}

void InfoPanel::addCampBar() {
    if (!isInfoPanel()) return newBarUp(kCapacityIcon, &Row::housingSpace, "up.soldierCnt.bar.tip");
    newBar(kCapacityIcon, troopsLayer().getNowSoldierSpace(), troopsLayer().getMaxSoldierSpace(),
           "info.soldierCnt.bar.tip");
}

void InfoPanel::addTowerBars() {
    const char* damageIcon = "Interface_window_Damage value001.png";
    if (isInfoPanel()) {
        newBar(damageIcon, m_model.damage, m_max.damage, "info.damage.bar.tip");
    } else {
        newBarUp(damageIcon, &Row::damage, "up.damage.bar.tip");
    }
    if (m_code == Code::XBow)
        addCapacityBar("com_icon_food2.png", "xbow.bar", &Row::maxStoredFood, m_model.maxStoredFood);
}

void InfoPanel::addHeroCampBars() {
    // The range is turned into tiles first, so newBarUp, which reads raw columns, can't serve for
    // it. With 5 tiles now and 7 at the next level the text gets 5 and a gain of 2.
    const int range = tilesOf(m_model.attackRange);
    if (isInfoPanel()) {
        newBar("att_range.png", range, tilesOf(m_max.attackRange), "info.hero.scope");
        newBar("hero_debuf.png", m_model.buff, m_max.buff, "info.hero.defend.add");
        return;
    }
    const int next = tilesOf(m_next.attackRange);
    newBarText("att_range.png", range, tilesOf(m_max.attackRange), next, tr("up.hero.scope", range, next - range));
    newBarUp("hero_debuf.png", &Row::buff, "up.hero.defend.add");
}

// The caller works out used in both modes, but an upgrade ignores it. stat is the middle of the
// text key: "blood.bar" becomes up.blood.bar.tip or info.blood.bar.tip.
void InfoPanel::addCapacityBar(std::string_view icon, std::string_view stat, Column column, int used) {
    if (!isInfoPanel()) return newBarUp(icon, column, fmt::format("up.{}.tip", stat));
    newBar(icon, used, m_model.*column, fmt::format("info.{}.tip", stat));
}

void InfoPanel::newBar(std::string_view icon, int value, int maximum, std::string_view key) {
    newBarText(icon, value, maximum, {}, tr(key, value, maximum));
}

// Taking a column rather than a number lets one call read the same field of the present, next and
// highest level. 300 now and 450 next give the text 300 and 150.
void InfoPanel::newBarUp(std::string_view icon, Column column, std::string_view key) {
    const int now = m_model.*column;
    newBarText(icon, now, m_max.*column, m_next.*column, tr(key, now, m_next.*column - now));
}

// An empty nextValue makes a bar with one value, a set one a bar with two. text must hold an '@':
// what stands before it becomes the caption on the left, what follows it the figures on the right.
void InfoPanel::newBarText(std::string_view icon, int value, int maximum, std::optional<int> nextValue,
                           std::string_view text) {
    const float top = m_code == Code::Fenghuotai ? 500 : 470;
    // Each bar sits 62 below the one before: from 470 the third lands at 470 - 2 * 62 = 346.
    // Fenghuotai, with four bars, starts at 500.
    const float y = top - kBarSpacing * static_cast<float>(m_bars.size());
    place(Sprite::create(icon), {.at = {504, y}});

    // Negative values are raised to 0 for the bar; the text was built earlier and keeps the number
    // as passed.
    value = std::max(value, 0);
    SimpleX9ProcessBar* bar = nextValue ? CommponentGen::newSimpleProcessBar2(value, *nextValue, maximum)
                                        : CommponentGen::newSimpleProcessBar1(value, maximum);
    bar->setSize(360, 46);
    bar->processInFont();
    m_bars.push_back(place(bar, {.at = {540, y}, .anchor = Anchor::Left}));

    constexpr int kOverFills = 10000;
    const ui::TextStyle style{.size = 18, .outline = {63, 21, 3}};
    const size_t mark = text.find('@');
    bar->place(ui::label(text.substr(0, mark), style), {.at = {20, 23}, .anchor = Anchor::Left, .z = kOverFills});
    bar->place(ui::digits(text.substr(mark + 1), style),
               {.at = {bar->width() - 20, 23}, .anchor = Anchor::Right, .z = kOverFills, .tag = kValueTag});
}

// The cast is unchecked, so m_code must be one that addBars sends to addProducerBars. The two
// casts below rest on the same match of code and class.
int InfoPanel::produceReady() const {
    return static_cast<EconomicBuilding*>(m_building.get())->workOutRes();
}

int InfoPanel::trainingSpaceUsed() const {
    return static_cast<Barrack*>(m_building.get())->getCurrentTrainingSpace();
}

int InfoPanel::spellSpaceUsed() const {
    return static_cast<Spell*>(m_building.get())->m_spellSpace;
}

void InfoPanel::refreshProduce() {
    if (m_building) setFirstBar(produceReady());
}

void InfoPanel::refreshBarrack() {
    if (m_building) setFirstBar(trainingSpaceUsed());
}

// Needs at least one bar. The figures become plain value and maximum, as in 30/75, replacing those
// cut from the translated text.
void InfoPanel::setFirstBar(int value) {
    SimpleX9ProcessBar* bar = m_bars.front();
    bar->setValue(value);
    bar->getChildByTag<StrokeLabel>(kValueTag)->setText(fmt::format("{}/{}", value, bar->getMaximum()));
}
