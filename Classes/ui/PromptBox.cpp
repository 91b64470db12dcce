/*
 * Builds a dialog with one or two answer buttons, each of which queues its callback and then
 * closes the box. Both create() overloads add their buttons through addAnswer(); the shorter one
 * has a close button in place of the second answer.
 */
#include "ui/PromptBox.h"

#include "pub/PostKeeping.h"
#include "ui/Ui.h"

PromptBox* PromptBox::create(std::string_view title, std::string_view content, std::string_view confirmText,
                             std::string_view cancelText, Callback confirm, Callback cancel) {
    auto* box = make<PromptBox>(title, content);
    box->addAnswer(confirmText, ButtonColor::Green, kRightButton, std::move(confirm));
    box->addAnswer(cancelText, ButtonColor::Red, kLeftButton, std::move(cancel));
    return box;
}

PromptBox* PromptBox::create(std::string_view title, std::string_view content, std::string_view confirmText,
                             Callback confirm) {
    auto* box = make<PromptBox>(title, content);
    box->addAnswer(confirmText, ButtonColor::Green, kMiddleButton, std::move(confirm));
    // Leaves without running `confirm`, so the caller is not told of a refusal.
    box->addCloseButton(TouchPriority::kTopmost, [box] { box->close(); });
    return box;
}

void PromptBox::addAnswer(std::string_view caption, ButtonColor color, Vec2 position, Callback callback) {
    const auto answer = [this, callback = std::move(callback)] {
        // Queued before close(), while the box and the lambda that holds the callback still exist.
        postKeeping(callback);
        close();
    };
    place(ui::textButton(caption, answerOnce(answer),
                         {.color = color, .priority = TouchPriority::kTopmost, .silent = true}),
          {.at = position});
}
