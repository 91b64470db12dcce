/*
 * Keeps the typed value, the placeholder and the input method's composition apart, and has refresh
 * rebuild the label's string and colour from them after a change. A single reference shared by all
 * fields names the one with the keyboard, and hasKeyboard compares against it. Typing arrives
 * through insertText and deleteBackward, which ask the hooks before they change the value and
 * report the change afterwards.
 */
#include "engine/widgets/TextField.h"

#include "engine/base/Immortal.h"
#include "engine/base/Utf8.h"

namespace engine {
namespace {

constexpr float kBlinkSeconds = 0.5f;
constexpr std::string_view kBlink = "caret";

Weak<TextField>& focus() {
    return immortal<Weak<TextField>>();
}

}  // namespace

bool TextField::init(std::string_view placeholder, std::string_view font, float fontSize, Size box, Align align) {
    // A box more than two font sizes high starts its text at the top: at size 20, a height of 40
    // is still centred and 41 is not.
    Label::init("", font, fontSize, box, align, box.height > 2 * fontSize ? VerticalAlign::Top : VerticalAlign::Centre);
    setPlaceholder(placeholder);
    return true;
}

TextField* TextField::focused() {
    return focus();
}

// Does not call the changed hook, which reports typing and deleting but not text set by code.
void TextField::setText(std::string_view text) {
    m_value = text;
    refresh();
}

int TextField::getCharacterCount() const {
    return static_cast<int>(Utf8::decode(m_value).size());
}

void TextField::setPlaceholder(std::string_view placeholder) {
    m_placeholder = placeholder;
    refresh();
}

void TextField::setTextColor(Color color) {
    m_textColor = color;
    refresh();
}

void TextField::setPlaceholderColor(Color color) {
    m_placeholderColor = color;
    refresh();
}

void TextField::openKeyboard() {
    if (hasKeyboard()) return;
    // The former holder closes while the focus still names it, because closeKeyboard returns at
    // once for a field without the keyboard. Its keyboardHidden hook therefore runs before this
    // field's keyboardShown.
    if (focused()) focused()->closeKeyboard();
    focus() = this;
    m_caretShown = true;
    schedule(kBlink, {.interval = kBlinkSeconds}, [this] {
        m_caretShown = !m_caretShown;
        refresh();
    });
    refresh();
    if (m_hooks.keyboardShown) m_hooks.keyboardShown({});
}

void TextField::closeKeyboard() {
    if (!hasKeyboard()) return;
    // Cleared before setComposition, whose refresh then draws no caret and brings back the
    // placeholder if the value is empty.
    focus() = nullptr;
    unschedule(kBlink);
    setComposition({});
    if (m_hooks.keyboardHidden) m_hooks.keyboardHidden();
}

void TextField::insertText(std::string_view text) {
    // Text after the first new line is dropped: "ab\ncd" adds "ab", and the new line then closes
    // the keyboard unless mayInsert refuses it. Without a new line, find gives npos and the whole
    // text is taken.
    const std::string_view line = text.substr(0, text.find('\n'));
    const auto allowed = [this](std::string_view typed) { return !m_hooks.mayInsert || m_hooks.mayInsert(typed); };
    setComposition({});
    if (!line.empty() && allowed(line)) {
        setText(m_value + std::string(line));
        if (m_hooks.changed) m_hooks.changed();
    }
    if (line.size() < text.size() && allowed("\n")) closeKeyboard();
}

void TextField::deleteBackward() {
    // Works on code points, as cutting a byte off the UTF-8 string could leave a broken character.
    // A character built from several code points loses just its last one.
    std::u32string characters = Utf8::decode(m_value);
    if (characters.empty()) return;
    if (m_hooks.mayDelete && !m_hooks.mayDelete(Utf8::encode(characters.substr(characters.size() - 1)))) return;
    characters.pop_back();
    setText(Utf8::encode(characters));
    if (m_hooks.changed) m_hooks.changed();
}

void TextField::setComposition(std::string_view text) {
    m_composition = text;
    refresh();
}

void TextField::refresh() {
    const bool showsPlaceholder = m_value.empty() && !hasKeyboard();
    setColor(showsPlaceholder ? m_placeholderColor : m_textColor);
    const char* caret = !hasKeyboard() ? "" : m_caretShown ? "|" : " ";
    setString(showsPlaceholder ? m_placeholder : m_value + m_composition + caret);
}

}  // namespace engine
