#pragma once

#include <string_view>

#include "pub/CommponentGen.h"
#include "ui/DialogBox.h"

// A prompt with free button texts. The callbacks run in the next frame.
class PromptBox : public DialogBox {
public:
    static PromptBox* create(std::string_view title, std::string_view content, std::string_view confirmText,
                             std::string_view cancelText, Callback confirm, Callback cancel);
    // With a close button in place of cancel.
    static PromptBox* create(std::string_view title, std::string_view content, std::string_view confirmText,
                             Callback confirm);

private:
    void addAnswer(std::string_view caption, ButtonColor color, Vec2 position, Callback callback);
};
