#include "ui/DialogBox.h"

#include "ui/Ui.h"

bool DialogBox::init(std::string_view title, std::string_view content) {
    addBackground(CommponentGen::newBackgroundImg(570, 360));
    m_title = addTitle(title);
    m_content = place(ui::label(content, {.box = {480, 136}}), {.at = {285, 194}});
    return true;
}

void DialogBox::setTitle(std::string_view title) {
    m_title->setText(title);
}

void DialogBox::setContent(std::string_view content) {
    m_content->setText(content);
}

Callback DialogBox::answerOnce(std::function<void()> answer) {
    return {this, [this, answer = std::move(answer)] {
                if (isClosing()) return;
                Director::get().holdTouchesAfterAnswer();
                answer();
            }};
}

SimpleButton* DialogBox::addCloseButton(int priority, std::function<void()> answer) {
    SimpleButton* button = MenuBase::addCloseButton(priority);
    button->removeHandlers();
    button->onClick(answerOnce(std::move(answer)));
    return button;
}
