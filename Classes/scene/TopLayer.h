#pragma once

#include <string>
#include <string_view>

#include "pub/Engine.h"

struct _FightingPlaybackData;

class BaseAI;

// What shows above the map, the HUDs and the panels: toasts, bubbles, the guide's speeches and the cinema bars.
class TopLayer : public Layer {
public:
    static constexpr Color kWarningColor{227, 61, 59};

    static TopLayer* create() { return make<TopLayer>(); }
    // The main scene's.
    static TopLayer* get();

    // A toast. The same text again within a second is dropped.
    static void warnYou(std::string_view words, Color color = kWarningColor, float seconds = 5);
    void removeAllWarns();
    // How long the toasts shown now still stand, in seconds.
    float warnsSecondsLeft() const;

    // The next touch removes the bubble.
    void showInfoWiget(std::string_view words, Node* anchor, Vec2 offset);
    void removeInfoWiget();

    // The guide's layers, which remove themselves (TopLayerGuide.cpp).
    void showCartoonStartLayer(int page);
    void showNewBuildingShowLayer(int code);
    void showAfterTheFarmGainNewBuildingShowLayer();
    void showDongzhuoAppearLayer();
    void showDongzhuoSpeechLayer();
    void showXiaojuSpeechLayer(int number);
    void showXiaojuSpeechLayer(const std::string& words, float seconds);
    void showXiaojuSpeech2Layer();
    void showXiaojuDecreeLayer();
    void showTownHallUpgradeLayer();
    void showTownHallRenameLayer();

    // A campaign stage's opening camera (TopLayerCinema.cpp).
    void movieMask(bool show, bool skippable = true);
    bool isMaskingMovie() const;
    void skipPVEMC();
    void cameraFocusOnDefendHeroInPVE();
    void cameraFocusOnAttackHeroInPVE();
    void afterCameraFocusOnAttackHeroInPVE();
    void msEnterActionOK();

    // Replays (TopLayerReplay.cpp). They start on a map that is already built.
    void startRecord(const _FightingPlaybackData& record);
    void replayRecord();
    void stopRecord();
    void replayError();

    void onEnter() override;
    bool onTouchBegan(const Touch& touch) override;

private:
    void addToast(std::string_view words, Color color, float seconds);
    void addCinemaBars();
    Node* dialogmake(std::string_view words, BaseAI* unit, int tag);

    std::string m_lastToastText;
    int m_lastToastTime = 0;
    int m_lastSkipTime = 0;
    bool m_skippable = true;
    std::string m_packedRecord;
    Weak<Node> m_replayPlayer;
};
