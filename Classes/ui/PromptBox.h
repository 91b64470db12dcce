#pragma once

#include <string_view>

#include "ui/MenuBase.h"

// A prompt with free button texts. The callbacks run in the next frame.
class PromptBox : public MenuBase {
public:
    static PromptBox* create(std::string_view title, std::string_view content, std::string_view confirmText,
                             std::string_view cancelText, Callback confirm, Callback cancel);
    // With a close button in place of cancel.
    static PromptBox* create(std::string_view title, std::string_view content, std::string_view confirmText,
                             Callback confirm);

    bool onTouchBegan(const Touch&) override { return true; }

private:
    static PromptBox* createFrame(std::string_view title, std::string_view content);
    void addAnswer(std::string_view caption, bool confirms, float x, Callback callback);
};
