#pragma once

#include "pub/Engine.h"

class ServerSelectPanel;

// The first scene of every start and restart. It waits for the login service, the platform account and the server
// list, in that order, and then offers the chosen server and the start button.
class FirstPageLayer : public Layer {
public:
    enum Tag { kBackground = 101, kServerButton, kServerStatus, kServerName, kStartButton, kServerPanel };

    static Scene* scene();
    static FirstPageLayer* create() { return make<FirstPageLayer>(); }
    bool init();

    // The title picture, scaled to cover the window; the loading scene shows it too.
    static Sprite* createBackdrop();

    bool onTouchBegan(const Touch&) override { return true; }
    void onBackKey() override;

private:
    void applyStoredSettings();
    void addServerButton();
    void showButtons(bool shown);
    void askLoginService();

    void beginLoginServerCheck();
    void beginAccountCheck();
    void beginCheckServerInfo();
    void refreshSelectServerInfo();

    void clickSelectServerCallback();
    void clickStartGameCallback();

    Sprite* m_background = nullptr;
    Button* m_serverButton = nullptr;
    Label* m_serverName = nullptr;
    Button* m_startButton = nullptr;
    ServerSelectPanel* m_serverPanel = nullptr;
};
