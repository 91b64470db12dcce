/*
 * Writes each analytics event as a line of the log. The account's id is the one thing remembered:
 * setAccount stores it in the single shared account, and the account's other setters put it into
 * their lines, so setAccount has to come before them.
 */
#include "platform/sdk/Analytics.h"

#include "engine/base/Log.h"

namespace Log = engine::Log;

void Analytics::onEvent(std::string_view name, const Values& values) {
    std::string pairs;
    // Each pair brings its own leading space, so an event "upgrade" with level 3 reads "event
    // upgrade level=3", and one without values ends after its name.
    for (const auto& [key, value] : values) pairs += fmt::format(" {}={}", key, value);
    Log::write("analytics: event {}{}", name, pairs);
}

AnalyticsAccount* AnalyticsAccount::current() {
    // Made on the first call and kept until the process ends, so callers may hold the pointer but
    // must not delete it.
    static AnalyticsAccount account;
    return &account;
}

AnalyticsAccount* AnalyticsAccount::setAccount(std::string_view id) {
    // Renames the one account instead of making another: a pointer obtained earlier logs under the
    // new id from here on.
    current()->m_id = id;
    Log::write("analytics: account {}", id);
    return current();
}

void AnalyticsAccount::setAccountName(std::string_view name) {
    Log::write("analytics: account {} is named {}", m_id, name);
}

void AnalyticsAccount::setAccountType(int type) {
    Log::write("analytics: account {} has type {}", m_id, type);
}

void AnalyticsAccount::setLevel(int level) {
    Log::write("analytics: account {} has level {}", m_id, level);
}

void AnalyticsMission::onBegin(std::string_view mission) {
    Log::write("analytics: mission {} begun", mission);
}

void AnalyticsMission::onCompleted(std::string_view mission) {
    Log::write("analytics: mission {} completed", mission);
}

void AnalyticsMission::onFailed(std::string_view mission, std::string_view cause) {
    Log::write("analytics: mission {} failed ({})", mission, cause);
}

void AnalyticsItem::onPurchase(std::string_view item, int count, double price) {
    // The count comes before the item, unlike in the parameters, and the price is logged as given,
    // not multiplied by the count.
    Log::write("analytics: bought {} x {} for {}", count, item, price);
}

void AnalyticsItem::onUse(std::string_view item, int count) {
    Log::write("analytics: used {} x {}", count, item);
}

void AnalyticsCurrency::onReward(double amount, std::string_view reason) {
    Log::write("analytics: reward of {} ({})", amount, reason);
}

void AnalyticsCurrency::onChargeRequest(std::string_view order, std::string_view goods, double price,
                                        std::string_view currency, double amount, std::string_view payment) {
    // The arguments are reordered to fit the sentence: order "A1", goods "gems", price 4.99,
    // "USD", amount 60 and "card" give "order A1 of gems gives 60 for 4.99 USD by card".
    Log::write("analytics: order {} of {} gives {} for {} {} by {}", order, goods, amount, price, currency, payment);
}
