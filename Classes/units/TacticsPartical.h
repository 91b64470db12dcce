#pragma once

#include "pub/Engine.h"

// One cast of a battle spell: darkens the map, shows the spell and times its effect. The caller adds it to the upper
// effect layer at the cast point; it removes itself when the spell is over.
class TacticsPartical : public Node {
public:
    // Null for a code that is no spell.
    static TacticsPartical* create(int code, Vec2 point, int level) {
        return make<TacticsPartical>(code, point, level);
    }
    static TacticsPartical* createWithRockFallingPartical(Vec2 point, int level);
    static TacticsPartical* createWithSoldierCuringPartical(Vec2 point, int level);
    static TacticsPartical* createWithAngelGhostDancingPartical(Vec2 point, int level);
    static TacticsPartical* createWithDriveCloundAndFogPartical(Vec2 point, int level);
    bool init(int code, Vec2 point, int level);

    // Where a further bolt strikes, somewhere around the cast point.
    static Vec2 getStonePosition(Vec2 around);

private:
    struct Duration {
        float deploySeconds;
        int hits;
        int milliseconds;
    };

    void initWithTacticsParticalPrelude();
    // Each starts its spell's pictures and answers the course of its effect.
    Action fallingRocks(const Duration& duration);
    Action healing(const Duration& duration);
    Action divineSoldiers(const Duration& duration);
    Action cloudsAndFog(const Duration& duration);
    Sprite* addGroundPicture(float scale);
    void sbtjUpdate();

    Vec2 m_point;
};
