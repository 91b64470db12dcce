/*
 * Both calls end in report, which sends one analytics event named after the resource, with the
 * direction, the occasion's translated text and the amount as its attributes.
 */
#include "pub/Ledger.h"

#include "data/rules/Conf.h"
#include "data/rules/ResourceType.h"
#include "platform/sdk/Analytics.h"

namespace {

void report(int resourceType, const char* direction, int amount, std::string_view occasion) {
    // Any type other than food and silver is counted as glory.
    const char* event = resourceType == ResourceType::Food     ? "统计粮食"
                        : resourceType == ResourceType::Silver ? "统计银两"
                                                               : "统计荣誉";
    Analytics::onEvent(event,
                       {{"产出消耗标记", direction}, {"消费项目", tr(occasion)}, {"消费数量", std::to_string(amount)}});
}

}  // namespace

void Ledger::earned(int resourceType, int amount, std::string_view occasion) {
    report(resourceType, "产出", amount, occasion);
}

void Ledger::spent(int resourceType, int amount, std::string_view occasion) {
    report(resourceType, "消耗", amount, occasion);
}
