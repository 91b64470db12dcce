#include "ui/DialogBox.h"

#include "ui/Ui.h"

namespace {
constexpr float kTextWidth = 480;
}

bool DialogBox::init(std::string_view title, std::string_view content) {
    addBackground(CommponentGen::newBackgroundImg(570, 360));
    m_title = addTitle(title);
    m_content = place(ui::label(content, {.box = {kTextWidth, 136}}), {.at = {285, 194}});
    return true;
}

void DialogBox::setWarning(std::string_view words) {
    m_content->setBox({kTextWidth, 92});
    m_content->setPosition({285, 224});
    place(ui::label(words, {.size = 22, .color = ui::kLost, .box = {kTextWidth, 44}}), {.at = {285, 160}});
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
