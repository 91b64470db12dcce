#pragma once

#include <functional>
#include <string>

#include "engine/draw/Label.h"

namespace engine {

// A label that can be typed into, through the system's input method. One field at a time has the keyboard; its owner
// gives it the keyboard, usually on a tap. Typing a new line gives the keyboard up.
class TextField : public Label {
public:
    // Each is optional. The two that answer may refuse the change by answering false.
    struct Hooks {
        std::function<bool(std::string_view typed)> mayInsert;  // hears "\n" too
        std::function<bool(std::string_view lastCharacter)> mayDelete;
        std::function<void()> changed;
        // With the part of the window that the keyboard covers: empty on a desktop.
        std::function<void(Rect covered)> keyboardShown;
        std::function<void()> keyboardHidden;
    };

    static TextField* create(std::string_view placeholder, std::string_view font, float fontSize, Size box = {},
                             Align align = Align::Left) {
        return make<TextField>(placeholder, font, fontSize, box, align);
    }
    bool init(std::string_view placeholder, std::string_view font, float fontSize, Size box, Align align);

    // What was typed; never the placeholder.
    const std::string& getText() const { return m_value; }
    void setText(std::string_view text);
    int getCharacterCount() const;
    void setPlaceholder(std::string_view placeholder);
    void setTextColor(Color color);
    void setPlaceholderColor(Color color);
    void setHooks(Hooks hooks) { m_hooks = std::move(hooks); }

    void openKeyboard();
    void closeKeyboard();
    bool hasKeyboard() const { return focused() == this; }

    // For hosts.
    static TextField* focused();
    void insertText(std::string_view text);
    void deleteBackward();
    // What the input method has not yet turned into text.
    void setComposition(std::string_view text);

    void onExit() override { closeKeyboard(); }

private:
    void refresh();

    std::string m_value;
    std::string m_placeholder;
    std::string m_composition;
    Color m_textColor = kWhite;
    Color m_placeholderColor{127, 127, 127};
    Hooks m_hooks;
    bool m_caretShown = false;
};

}  // namespace engine
