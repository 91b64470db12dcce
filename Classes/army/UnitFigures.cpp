/*
 * Turns the data tables into the gauges and facts shown on a unit's card. gaugesOf() and factsOf()
 * pick the soldier or the spell branch by code. A gauge holds a function from level to value, so
 * the caller can ask for the current, next and highest level; facts are finished texts for one
 * level. Gauge::text() and gainText() then format values by kind.
 */
#include "army/UnitFigures.h"

#include <fmt/format.h>

#include "data/rules/Conf.h"
#include "data/rules/Const.h"
#include "data/rules/Parse.h"
#include "data/rules/StringUtil.h"
#include "data/tables/Infos.h"

namespace UnitFigures {
namespace {

constexpr const char* kYellow = "com_jindutiao1.png";
constexpr const char* kGreen = "com_jindutiao2.png";
constexpr const char* kBlue = "com_jindutiao3.png";
constexpr const char* kRed = "com_jindutiao4.png";
constexpr const char* kSword = "Interface_window_Damage value.png";
constexpr const char* kHeart = "Interface_window_Health Point.png";
constexpr const char* kFood = "Interface_window_food.png";

const soldierModelData& soldier(int code, int level) {
    return infos().soldierInfo->getSoldierModelData(code, level);
}

const spellModelData& spell(int code, int level) {
    return infos().spellInfo->getSpellModelData(code, level);
}

std::vector<Gauge> soldierGauges(int code) {
    // Makes a function that reads one column at any level. It captures by value because the gauges
    // outlive this call, and it drops the sign, so a negative figure shows as a positive amount.
    const auto column = [code](int soldierModelData::*member) {
        return [code, member](int level) { return std::abs(soldier(code, level).*member); };
    };
    const auto damage = column(&soldierModelData::damage);
    return {
        code == Code::DanceLady ? Gauge{"soliderInfoPanel.recover", "lab.recover", kHeart, kRed, damage}
                                : Gauge{"soliderInfoPanel.damage", "lab.damagevalue", kSword, kRed, damage},
        {"soliderInfoPanel.hitpoints", "lab.hitpoints", kHeart, kGreen, column(&soldierModelData::hitpoints)},
        {"soliderInfoPanel.trainingCost", "lab.trainingCost", kFood, kYellow, column(&soldierModelData::trainingCost)}};
}

std::vector<Gauge> spellGauges(int code) {
    std::vector<Gauge> gauges;
    // The figure is a plain function pointer, so the lambdas passed in must capture nothing; the
    // code is added here. The same key serves as caption for both information and research.
    const auto add = [&](const char* key, const char* icon, const char* fill, int (*figure)(const spellModelData&),
                         Gauge::Kind kind = Gauge::Kind::Number) {
        gauges.push_back(
            {key, key, icon, fill, [code, figure](int level) { return figure(spell(code, level)); }, kind});
    };
    // The effect of all hits together: 6 hits of -50 give 300.
    const auto total = [](const spellModelData& row) { return std::abs(row.numberOfHits * row.damage); };
    if (code == Code::RockSpell) {
        add("spellInfoPanel.totalDamage", "Interface_window_Damage value001.png", kRed, total);
    } else if (code == Code::HealSpell) {
        add("spellInfoPanel.totalRecovery", kHeart, kGreen, total);
    } else if (code == Code::RageSpell) {
        add(
            "spellInfoPanel.addDamagePercent", kSword, kRed, [](auto& row) { return row.damageBoostPercent - 100; },
            Gauge::Kind::Percent);
        add("spellInfoPanel.addSpeed", "logo_velocity.png", kGreen, [](auto& row) { return row.speedBoost; });
    } else {
        add(
            "spellInfoPanel.duration", "com_middle_timer.png", kGreen,
            [](auto& row) { return row.numberOfHits * row.timeBetweenHitsMS; }, Gauge::Kind::Milliseconds);
    }
    add("spellInfoPanel.trainningCost",
        spell(code, 1).trainingResource == ResourceType::Food ? kFood : "com_middle_silver.png", kBlue,
        [](auto& row) { return row.trainingCost; });
    return gauges;
}

// Empty when neither kind can be hit, so no text is looked up.
std::string targets(const std::string& prefix, bool air, bool ground) {
    if (!air && !ground) return {};
    return tr(prefix + (air && ground ? "groundAndAir" : air ? "Air" : "ground"));
}

// The order of the tests matters: the two special units are settled before their lists are read,
// and walls before the ranges of codes.
std::string preferredTarget(const soldierModelData& row) {
    const std::string_view codes = row.preferedTargetBuilding;
    if (codes.empty()) return tr("soliderInfoPanel.noBuilding");
    if (row.code == Code::Thiefer) return tr("soliderInfoPanel.doubleOnResources");
    if (row.code == Code::Boomer) return tr("soliderInfoPanel.fortyfoldOnWalls");
    // Only the first code of a list split by semicolons counts: "100;200" gives 100. Without a
    // semicolon the whole text is used.
    const int first = Parse::toInt(codes.substr(0, codes.find(';')));
    if (first == Code::Wall) return tr("soliderInfoPanel.wall");
    // The higher bound is tested first, since such codes would pass the defence test as well.
    // Codes below both bounds give an empty text.
    if (first >= Code::SilverMine) return tr("soliderInfoPanel.resourceBuilding");
    return first >= Code::TigerCannon ? tr("soliderInfoPanel.defenseBuilding") : "";
}

std::vector<Fact> soldierFacts(const soldierModelData& row) {
    // The card fills its rows in this order, two facts to a row, so moving an entry moves it on
    // screen.
    return {{"soliderInfoPanel.preferedTarget", preferredTarget(row)},
            {"soliderInfoPanel.damageType",
             tr(row.damageRadius < 1 ? "soliderInfoPanel.singleDamage" : "soliderInfoPanel.groupDamage")},
            {"soliderInfoPanel.TargetType", targets("soliderInfoPanel.", row.airTargets == 1, row.groundTargets == 1)},
            {"soliderInfoPanel.spcace", std::to_string(row.housingSpace)},
            {"soliderInfoPanel.trainingTime", StringUtil::second2Clock(row.trainingTime)},
            {"soliderInfoPanel.movingSpeed", std::to_string((row.speed + 9) / 10)}};
}

std::vector<Fact> spellFacts(const spellModelData& row) {
    // Three facts, which the card shows in a single column.
    return {{"spellInfoPanel.effectType", tr(row.radius < 1 ? "spellInfoPanel.single" : "spellInfoPanel.range")},
            {"spellInfoPanel.needTime", StringUtil::second2Clock(row.trainingTime)},
            {"spellInfoPanel.effectTarget", targets("spellInfoPanel.", row.airTrigger, row.groundTrigger)}};
}

}  // namespace

std::string Gauge::text(int value) const {
    // Whole seconds, rounded: 4600 becomes 5.
    if (kind == Kind::Milliseconds) return tr("spellInfoPanel.seconds", fmt::format("{:.0f}", value / 1000.0));
    return fmt::format("{}{}", value, kind == Kind::Percent ? "%" : "");
}

std::string Gauge::gainText(int value, int nextValue) const {
    // A duration shows only its current value, even for a research. Other kinds show value and
    // gain, and a percentage appears here without its sign: 30 and 40 give "30+10".
    return kind == Kind::Milliseconds ? text(value) : fmt::format("{}+{}", value, nextValue - value);
}

std::vector<Gauge> gaugesOf(int code) {
    return Const::isSpellBullet(code) ? spellGauges(code) : soldierGauges(code);
}

std::vector<Fact> factsOf(int code, int level) {
    return Const::isSpellBullet(code) ? spellFacts(spell(code, level)) : soldierFacts(soldier(code, level));
}

}  // namespace UnitFigures
