#pragma once

struct _Achivement;

// What the HUD's red dots and timers say, worked out from the player's state at a moment in server seconds.
// Hours and weekdays are those of the device's calendar.
namespace HudAlerts {

// Something waits in the activity centre.
bool isMessageNeedTiShi(int now);
bool isSignInDue(int now);
bool isMonthCardDue(int now);
bool isRechargeGiftDue();
// A recruiting is free.
bool getRecruiteStatus(int now);
// An invasion is ready.
bool getEvilInvadeStatus(int now);
bool awaitsClaim(const _Achivement& achievement);
int secondsToArenaReward(int now);

}  // namespace HudAlerts
