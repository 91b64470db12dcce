#pragma once

#include "engine/draw/Particles.h"
#include "pub/Engine.h"

// Makes the game's short visual effects: frame animations, particle systems and small self-removing sprites.
// A frame pattern holds one "%d", which counts from 0. Loops may be kForever.
class EffectUtil {
public:
    static constexpr int s_heartBeatTag = 36;

    static EffectUtil* getInstance();

    // Frames come from the frame cache or from image files; the canvas is the side of the square they were cut from.
    static Animation animationEffectBase(std::string_view pattern, int count, float delay, bool fromCache,
                                         int canvas = 512);
    static Action animateEffect(std::string_view pattern, int count, float delay, int loops, bool fromCache,
                                int canvas = 512);

    static Action buildingExplodeEffect();
    static Action buildingUpgradeExplodeEffect();
    static Action flyingFire();
    static Action flyingStone(std::string_view pattern);
    static Action animation4TrapYunwuEffect(std::string_view pattern);
    static Action animate4TrapEffect(std::string_view pattern);
    static Action fightExplodeAI4TeslaEffect();
    static Action barractResultSuoEffect();
    static Action barractResultEffect();
    static Action animate4feiyingbzEffect();
    static Action dlTreatExplodeEffect();
    static Action imortalFightExplodeEffect();
    static Action animate4Decorations(std::string_view pattern, int count);
    static Action animate4FireyGrognFightEffect(std::string_view pattern);
    static Action animate4PageryMandarinEffect(std::string_view pattern);
    static Action animate4JetFireFightEffect(std::string_view pattern);

    // Sprites that are already playing.
    static Sprite* genRingGuideEffect();
    static Sprite* toFightHear();
    static Sprite* somebodyDead();
    static Node* newCollectResParticle(int count, int resourceType);

    // The action that ends an effect: it runs releaseSelf on the node.
    static Action releaseCallBack(Node* node);
    static void releaseSelf(Node* node);
    // Beats around scale 1 when unscaled, otherwise around the screen factor.
    static void setNodeHeartBeat(Node* node, bool unscaled = false);

    // Particle systems, which remove themselves when they have finished.
    static Particles* newCommParticle(const std::string& file);
    static Particles* newBuildingClickEffect();
    static Particles* newTigerAttackSmoke();
    static Particles* newBuildingDestroySmoke();
    static Particles* newStoneSmoke();
    static Particles* newWhiteExplode();
    static Particles* effectOfTreatParticle();
    static Particles* lightOfStarsParticle();
    static Particles* loading2barrackFireParticle();
    static Particles* coloredRibbonParticle(const std::string& image);
    static Particles* getRes4warParticle(int count, const std::string& image);
    static Particles* newstoneOfBombParticle(int count, const std::string& image);
    static Particles* thefirework4winParticle(int count, const std::string& image);
};
