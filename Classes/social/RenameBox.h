#pragma once

#include <functional>
#include <string>

#include "engine/widgets/TextField.h"
#include "pub/Engine.h"

// The decree's name field, filled with a random name, and the button that draws another.
class RenameBox : public Node {
public:
    static RenameBox* create() { return make<RenameBox>(); }
    bool init();

    static std::string getOneRandomName();
    static std::string addHuoxingwenToName(const std::string& name);
    // Tells the player, by a language key, what is wrong with a name; returns the notice.
    static Node* refuse(const char* key);

    TextField* getField() const { return m_field; }
    Button* getRandomButton() const { return m_randomButton; }

    // Hears how high the keyboard is, and 0 when it has gone.
    std::function<void(float height)> m_onKeyboard;

private:
    void randomBtnCallback();
    bool onTextFieldInsertText(std::string_view typed);

    TextField* m_field = nullptr;
    Weak<Node> m_notice;
    Button* m_randomButton = nullptr;
};
