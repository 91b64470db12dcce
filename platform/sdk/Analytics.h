#pragma once

#include <map>
#include <string>
#include <string_view>

// The analytics kit of a desktop: it writes each report to the log and sends nothing anywhere.

namespace Analytics {
using Values = std::map<std::string, std::string>;
void onEvent(std::string_view name, const Values& values);
}  // namespace Analytics

// The player that reports are about.
class AnalyticsAccount {
public:
    static constexpr int kRegistered = 1;

    // The one account of the process, from now on under this id.
    static AnalyticsAccount* setAccount(std::string_view id);
    static AnalyticsAccount* current();

    void setAccountName(std::string_view name);
    void setAccountType(int type);
    void setLevel(int level);

private:
    std::string m_id;
};

namespace AnalyticsMission {
void onBegin(std::string_view mission);
void onCompleted(std::string_view mission);
void onFailed(std::string_view mission, std::string_view cause);
}  // namespace AnalyticsMission

namespace AnalyticsItem {
void onPurchase(std::string_view item, int count, double price);
void onUse(std::string_view item, int count);
}  // namespace AnalyticsItem

namespace AnalyticsCurrency {
void onReward(double amount, std::string_view reason);
void onChargeRequest(std::string_view order, std::string_view goods, double price, std::string_view currency,
                     double amount, std::string_view payment);
}  // namespace AnalyticsCurrency
