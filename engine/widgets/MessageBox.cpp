/*
 * Builds a modal dialog from plain colour layers, labels and buttons, and adds it to the
 * director's overlay. The full layer takes the touches and wheel turns that reach it, and the
 * sheet in its middle holds the texts and a row of buttons. A button tap and the back key both end
 * in `choose`, which closes the box and runs the choice's function.
 */
#include "engine/widgets/MessageBox.h"

#include "engine/core/Director.h"
#include "engine/draw/Label.h"
#include "engine/widgets/Button.h"

namespace engine {
namespace {

constexpr int kPriority = -100'000;  // before anything of the game's
constexpr float kWidth = 560;
constexpr float kMargin = 28;
constexpr float kButtonHeight = 54;
constexpr Color kPaper{246, 241, 230};
constexpr Color kInk{48, 40, 34};
constexpr Color kFirstChoice{166, 48, 36};
constexpr Color kOtherChoice{112, 102, 92};

class MessageBoxLayer : public ColorLayer {
public:
    bool init(std::string_view title, std::string_view text, std::vector<MessageBoxChoice> choices) {
        m_choices = std::move(choices);
        setColor(kBlack);
        setOpacity(150);
        listenToTouch(kPriority);
        listenToBackKey();

        const Size column(kWidth - 2 * kMargin, 0);
        // Both labels are made before the sheet because their heights decide its height.
        Label* heading = Label::create(title, "", 28, column);
        Label* body = Label::create(text, "", 22, column);
        // The four margins lie above the heading, between the texts, above the buttons and below
        // them. Heights of 30 and 50 give 30 + 50 + 54 + 112 = 246.
        const Size size(kWidth, heading->height() + body->height() + kButtonHeight + 4 * kMargin);
        auto* sheet = place(ColorLayer::create(kPaper, 255, size), {.at = centre() - size.centre()});
        sheet->place(heading, {.at = {kWidth / 2, size.height - kMargin}, .anchor = Anchor::Top})->setColor(kInk);
        sheet->place(body, {.at = {kWidth / 2, kButtonHeight + 2 * kMargin}, .anchor = Anchor::Bottom})->setColor(kInk);
        for (size_t index = 0; index < m_choices.size(); ++index) addButton(sheet, index);
        return true;
    }

    bool onTouchBegan(const Touch&) override { return true; }
    bool onWheel(Vec2, float) override { return true; }
    // With no choices the index wraps to a huge value, which `choose` rejects after closing the
    // box.
    void onBackKey() override { choose(m_choices.size() - 1); }

private:
    void addButton(Node* sheet, size_t index) {
        // Each button takes one pitch, margin included. Two choices give a pitch of 266 and
        // buttons 238 wide at 28 and 294, ending one margin short of the edge.
        const float pitch = (kWidth - kMargin) / static_cast<float>(m_choices.size());
        const Size size(pitch - kMargin, kButtonHeight);
        auto* button = sheet->place(Button::create(size),
                                    {.at = {kMargin + pitch * index, kMargin}, .anchor = Anchor::BottomLeft});
        button->addChild(ColorLayer::create(index == 0 ? kFirstChoice : kOtherChoice, 255, size));
        button->place(Label::create(m_choices[index].caption, "", 24), {.at = size.centre()})
            ->setMaxWidth(size.width - 12);
        button->setZoomOnTouchDown(false);
        // At its default priority the button would come after the box, which takes every touch.
        button->setTouchPriority(kPriority);
        button->onClick({this, [this, index] {
                             // Only taps hold touches back; the back key goes straight to
                             // `choose`.
                             Director::get().holdTouchesAfterAnswer();
                             choose(index);
                         }});
    }

    void choose(size_t index) {
        // Removed first, so the choice's function finds the box closed and can show another.
        removeFromParent();
        if (index < m_choices.size() && m_choices[index].chosen) m_choices[index].chosen();
    }

    std::vector<MessageBoxChoice> m_choices;
};

}  // namespace

Node* showMessageBox(std::string_view title, std::string_view text, std::vector<MessageBoxChoice> choices) {
    Node* box = make<MessageBoxLayer>(title, text, std::move(choices));
    Director::get().getOverlay()->addChild(box);
    return box;
}

}  // namespace engine
