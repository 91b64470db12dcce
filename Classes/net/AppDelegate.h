#pragma once

#include "pub/Engine.h"

// The game as the engine sees it: what happens at launch, and on leaving and regaining the foreground.
class AppDelegate : public Application {
public:
    // The stored seconds of play before the current stretch.
    static constexpr const char* kPlayTimeSetting = "lastRecordTime";
    // All the seconds played, the current stretch included.
    static int playTime();

    // Queues the training orders and building moves that wait to be sent in a batch.
    static void sendHeldBackRequests();
    // Waits, for a second at most, until the queued requests have left.
    static void waitForPendingRequests();
    // The network threads run to the very end, so nothing is destroyed on the way out.
    [[noreturn]] static void endProcess(int status);

    bool onLaunch() override;
    void onBackground() override;
    void onForeground() override;
};
