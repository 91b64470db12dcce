#pragma once

#include "units/BaseAI.h"

// Whatever flies over the battlefield and calls its owner on arrival. It keeps the owner in memory meanwhile; a dead
// owner is not called, only freed of the shot.
class Bullet : public Node {
public:
    struct Owner {
        BaseAI* unit;
        std::function<void()> onArrival;
    };

    void onExit() override;

protected:
    void launch(Node& layer, Owner owner);
    // Since the first frame of the flight.
    float secondsInFlight();
    bool isOwnerAlive() const { return m_owner->getDeathTime() == 0 && m_owner->getParent(); }
    void finish();

private:
    Ref<BaseAI> m_owner;
    std::function<void()> m_onArrival;
    std::optional<int> m_firstFrameTime;
    bool m_delivered = false;
};
