#pragma once

#include "units/traps/OnceBuilding.h"

// The sky lantern. It rises, chases whoever sprang it, and then hurts the enemies around the trap itself.
class OncePageryMandarin : public OnceBuilding {
public:
    bool init();

protected:
    void attackEffect() override;

private:
    void readyShoot();
    void shootX(Node* lantern);
    void toFight(Vec2 impact);

    Ref<Sprite> m_shadow;
};
