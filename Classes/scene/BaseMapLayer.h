#pragma once

#include "scene/BatchNodeLayer.h"

class Building;

// The floor of the map: the buildings' floors and the range circles of the selected building. Its update also runs the
// millisecond timers and the logic tick.
class BaseMapLayer : public BatchNodeLayer {
public:
    bool init();
    void update(float seconds) override;

    // The callback runs at the start of the frame after each interval, count + 1 times, while its target lives.
    // A timer is known by its callback's target and a name, which only a target with several timers needs.
    void registerTimer(float seconds, Callback callback, int count = kForever, std::string_view name = {});
    void unregisterTimer(const Object* target, std::string_view name = {});

    void showScrop(Building* building);
    // Unless forced, the circles stay during a war and while a building is selected.
    void hideScrop(bool force = false);
    void removeAllFloor() { removeAllBatchNodeSprite(); }

private:
    struct Timer {
        int lastRun;
        float interval;  // milliseconds
        Callback callback;
        int count;
        std::string name;
    };

    Node* addCircle(int zAndTag, Color colour);
    void runTimers();
    void follow();

    Weak<Building> m_followed;
    std::vector<Timer> m_timers;
    Node* m_outerCircle = nullptr;
    Node* m_innerCircle = nullptr;
};
