#pragma once

#include "pub/Engine.h"

class StrokeLabel;

// The bar of a battle that is only watched: a replay, an invasion or an arena fight.
class RecordLayer : public Layer {
public:
    void initUi();
    void setVisible(bool visible) override;
    void begin();
    // Freezes the map and offers the replay again.
    void end();
    void setTip(const std::string& words);

    void replay();
    void goHome();

private:
    void addGoHomeButton();
    void replayAfterRefreshBuildings();
    void goHomeOk(int confirmed);

    Node* m_dim = nullptr;
    Button* m_replayButton = nullptr;
    Button* m_goHomeButton = nullptr;
    StrokeLabel* m_tip = nullptr;
};
