#pragma once

#include "pub/Engine.h"

// The world: the node that pans, zooms and shakes, kept so that the map always covers the window.
class AllWarLayer : public Sprite {
public:
    // Moves the world and notes when, for the logic tick.
    void moveWorld(Vec2 position);
    int getLastMoveTime() const { return m_lastMoveTime; }

    // Moves a share (0..1) of the way to a position within bounds. Not a pan: the logic tick keeps its pace, and
    // a shake or a pan by the player in the last moments holds the world where it is.
    void glideTowards(Vec2 position, float share);

    // Pulls the world back within its bounds.
    void posVerify();
    bool posVerifyJudge() const;

    // Actions for this layer that never uncover the window; the move also takes the building label along.
    static Action clampedScaleTo(float seconds, float scale);
    static Action clampedMoveTo(float seconds, Vec2 position);

    // The length is in frames at 60 a second.
    void earthquake(int frames);
    void update(float seconds) override;

private:
    Vec2 clampedPosition() const;

    Vec2 m_shakeBase;
    int m_shakeFramesLeft = 0;
    int m_lastMoveTime = 0;
};
