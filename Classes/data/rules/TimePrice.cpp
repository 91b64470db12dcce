#include "data/rules/TimePrice.h"

#include "data/rules/FormulaUtil.h"

int TimePrice::least(int secondsLeft, int speed) {
    const int earliest = secondsLeft - slack(speed);
    if (earliest <= 0) return 0;
    // A longer wait may cost one less where the surcharge fades, so every second of the slack is priced.
    int price = FormulaUtil::time2Yuanbao(secondsLeft);
    for (int seconds = earliest; seconds < secondsLeft; ++seconds) {
        price = std::min(price, FormulaUtil::time2Yuanbao(seconds));
    }
    return price;
}
