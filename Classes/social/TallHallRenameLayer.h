#pragma once

#include <array>
#include <string>

#include "pub/Engine.h"

class RenameBox;

// The imperial decree by which the player takes a name: a scroll that unrolls, and is sealed and rolled up again once
// the server has accepted the name.
class TallHallRenameLayer : public Layer {
public:
    static TallHallRenameLayer* create() { return make<TallHallRenameLayer>(); }
    bool init();

    bool onTouchBegan(const Touch& touch) override;

private:
    // From 0, rolled up, to 1.
    void unroll(float share);
    void showDecreeText();
    void showRenameBox();
    void makeRoomForKeyboard(float keyboardHeight);
    void setButtonsEnabled(bool enabled);
    void acceptDecreeCallback();
    void callBackforSchdule();
    void showSealAndEndDecree();
    void endDecree();
    void closeAndClean();

    Node* m_content = nullptr;
    Node* m_opening = nullptr;  // shows the unrolled part of the paper
    Sprite* m_paper = nullptr;
    std::array<Sprite*, 2> m_reels{};
    Node* m_decree = nullptr;
    Button* m_acceptButton = nullptr;
    RenameBox* m_box = nullptr;
    std::string m_askedName;  // becomes the player's when the server accepts it
};
