#pragma once

#include <string>
#include <string_view>

#include "net/HttpUtil.h"
#include "pub/Engine.h"

// The device's identity, feedback to the publisher and leaving the game.
namespace UDIDUtil {

// "User" and a number that is made once and stored.
std::string getOpenUDID();

// A text of white space alone is not sent. The player is not told whether it arrived.
void submitFeedBack(std::string_view content);
void sendOK(const HttpResponse& response);

// Asks, through the platform SDK, whether to leave.
void goToExit(bool unused = false);
// The callback of a dialog of the game's own that asks the same. Other senders are removed, unless the payload is
// kExitAtOnce.
inline constexpr int kExitAtOnce = 123;
void doExit(Node* sender, const Payload& payload);

// False for the widths of tablets.
bool isMobleScreen();
// A picture that is symmetric in both axes, from its top left quarter.
Node* createSpriteWithLeftTopPart(std::string_view frameName);

}  // namespace UDIDUtil
