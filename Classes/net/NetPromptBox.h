#pragma once

#include <string>

#include "pub/Engine.h"

// The modal box in which the session layer reports a failed connection or session. When the last reply carried an
// error, it shows that instead of its message.
class NetPromptBox : public Sprite {
public:
    // Without a callback, the texts decide what confirming does; as a rule it restarts at the first page.
    static NetPromptBox* create(std::string title, std::string message, Callback onConfirm = {});
    static NetPromptBox* createWithTwoButtons(std::string title, std::string message, Callback onConfirm = {},
                                              Callback onCancel = {});
    bool init(std::string title, std::string message, bool twoButtons, Callback onConfirm, Callback onCancel);

    const std::string& getMessage() const { return m_message; }
    void confirm();
    void cancel();
    void close() { removeFromParent(); }

    bool onTouchBegan(const Touch&) override { return true; }

private:
    void takePendingError();
    void addButton(std::string_view captionKey, float x, void (NetPromptBox::*action)());
    bool isVersionUpdate() const;
    bool asksForServerList() const;

    std::string m_title;
    std::string m_message;
    bool m_twoButtons = false;
    Callback m_onConfirm;
    Callback m_onCancel;
};
