#pragma once

#include "data/rules/Price.h"
#include "pub/Engine.h"

class StrokeLabel;

// The tile of a soldier or spell, at the level that the player has. Its window handles the touches on it, except those
// on the info button, which is there only when it has a callback.
class Arm : public Sprite {
public:
    enum class Cost { Training, Research };

    static Arm* createArm(int code, Cost cost, Callback onInfo = {});
    // Grey, behind a lock.
    static Arm* createArmWhichDonnotAchieveLevel(int code, Callback onInfo = {});
    // Only the frame, the portrait and the level.
    bool init(int code, bool grey, Callback onInfo);

    int getCode() const { return m_code; }
    // Hidden at 0.
    void setCurrentNumber(int count);
    // The portrait is grey when no more can be ordered.
    void setAvailable(bool available);
    // Red when the player cannot pay.
    void refreshNeedFoodNumberLabel();
    void setPulsing(bool pulsing);

private:
    void addCost(Price price);

    int m_code = 0;
    Price m_price;
    Sprite* m_portrait = nullptr;
    Sprite* m_greyPortrait = nullptr;
    StrokeLabel* m_count = nullptr;
    StrokeLabel* m_cost = nullptr;
};
