#pragma once

#include "units/towers/ShootingTower.h"

// The hidden tower, which shows itself when an attacker comes near, or when nothing else is left to attack.
class Tesla : public ShootingTower {
public:
    bool init(int level);
    void update(float dt) override;

    // Soldiers do not go for it until it is.
    bool isRevealed() const { return m_state == State::Revealed; }
    void reveal();

private:
    enum class State { Hidden, Appearing, Revealed };

    BaseAI* findPreferredIntruder() const;
    void appear();
    void setShown(bool shown);
    void attackEffect();

    State m_state = State::Hidden;
};
