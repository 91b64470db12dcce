#pragma once

#include <cstdint>
#include <string>

#include "ui/MenuBase.h"

// The short scenes that carry the guide's story, over a dimmed town: the advisor with a board that presents a building
// or raises the alarm (NewBuildingShowLayer.cpp), and her speeches and the enemy general's threat
// (NewBuildingShowLayerSpeech.cpp). A scene removes itself.
class NewBuildingShowLayer : public MenuBase {
public:
    // Takes a spell's code too.
    static NewBuildingShowLayer* create(int code);
    static NewBuildingShowLayer* createDongzhuoAppearLayer();
    static NewBuildingShowLayer* createDongzhuoSpeechLayer();
    // One of GuideSpeech.
    static NewBuildingShowLayer* createXiaojuSpeechLayer(int id);
    static NewBuildingShowLayer* createXiaojuSpeechLayer(const std::string& words, float seconds);
    bool init();

    bool onTouchBegan(const Touch& touch) override;

private:
    static constexpr float kSlideSeconds = 0.15f;
    // The second tap of a double tap falls within it.
    static constexpr float kDoubleTapSeconds = 0.5f;

    // She stops with `tucked` points of her still outside the window.
    void addAdvisor(bool alarmed, float tucked);
    // Slides a figure away sideways, and then ends the scene.
    void leave(Node* figure, float direction);

    void addBoard(const std::string& buttonText, float buttonHeight);
    void addReinforcements();
    void endShowCallback();

    void initXiaojuSpeech(int id, const std::string& words, float seconds);
    void addBubble(Node* speaker, const std::string& words, bool toTheLeft);
    void holdPage(const Action& appearing);
    void turnPage();
    void changeSpeech();
    void endSpeech();
    void endThreat();
    void followUpSpeech() const;
    // What a tap does.
    void answer();

    Sprite* m_advisor = nullptr;
    Sprite* m_general = nullptr;
    Node* m_board = nullptr;
    Node* m_button = nullptr;
    Sprite* m_bubble = nullptr;
    StrokeLabel* m_words = nullptr;
    int m_speechId = 0;
    std::string m_nextPage;
    float m_holdSeconds = 0;
    bool m_leaving = false;
    // When the scene last took a tap, in the clock's microseconds.
    int64_t m_lastTap = 0;
};
