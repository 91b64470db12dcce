#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/MenuBase.h"

// What the question box and the prompt share: a small window with a title and a text, which no outside touch closes.
class DialogBox : public MenuBase {
public:
    bool init(std::string_view title, std::string_view content);

    void setTitle(std::string_view title);
    void setContent(std::string_view content);
    // Lines beneath the text, one for each thing the player stands to lose, in that colour. The text moves up to make
    // room.
    void setWarning(const std::vector<std::string>& lines);

    bool onTouchBegan(const Touch&) override { return true; }

protected:
    static constexpr Vec2 kLeftButton{178, 84};
    static constexpr Vec2 kMiddleButton{285, 84};
    static constexpr Vec2 kRightButton{392, 84};

    // For a button: a second tap during the closing pop must not answer again. An answer holds the next touches back
    // for a moment, so that a quick second tap does not reach what lay beneath the box.
    Callback answerOnce(std::function<void()> answer);
    // The window's close button, which answers as the other buttons do.
    SimpleButton* addCloseButton(int priority, std::function<void()> answer);

private:
    StrokeLabel* m_title = nullptr;
    StrokeLabel* m_content = nullptr;
};
