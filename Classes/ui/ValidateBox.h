#pragma once

#include <string_view>

#include "pub/CommponentGen.h"
#include "ui/DialogBox.h"

// The game's question box. Show it with Navigator::show(box, false). It answers once; callbacks run in the next frame,
// and only while their target lives. Those of a confirm, cancel or price button get Vars::m_shareDp as their payload.
class ValidateBox : public DialogBox {
public:
    enum class Mode { OneButton, CancelConfirm, RaidOrPay };

    // One callback for both buttons, whose payload is the int 1 (confirm) or 0 (cancel).
    static ValidateBox* create(std::string_view title, std::string_view content, Mode mode, Callback answer);
    static ValidateBox* create(std::string_view title, std::string_view content, Callback answer);
    // Cancel and confirm; either callback may be null.
    static ValidateBox* create(std::string_view title, std::string_view content, Callback cancel, Callback confirm);
    // With a price button, which only calls back: it does not pay.
    static ValidateBox* createWithResourceValidateBox(std::string_view title, std::string_view content, Mode mode,
                                                      int resourceType, int amount, Callback ok, Callback cancel = {});
    static ValidateBox* createWithResourceValidateBox(std::string_view title, std::string_view content,
                                                      int resourceType, int amount, Callback ok, Callback cancel = {});
    static ValidateBox* createWithButtonTextValidateBox(std::string_view title, std::string_view content,
                                                        std::string_view buttonText, Callback ok);
    static ValidateBox* createWithEnterShopValidateBox(Callback ok);

    // Null where the box has none.
    Button* getCloseButton() const { return m_closeButton; }
    Button* getMainButton() const { return m_mainButton; }

    // What the buttons do.
    void confirm();
    void cancel();
    void resourceConfirm();
    void goToPVP();
    void close(Node* closeButton);
    using MenuBase::close;

    void onEnter() override;

private:
    Button* addButton(std::string_view caption, ButtonColor color, Vec2 position, void (ValidateBox::*answer)());
    void addCloseButton();
    void addConfirmButtons(Mode mode);
    void addTreasure();

    Callback m_answer;
    Callback m_confirm;
    Callback m_cancel;
    Button* m_closeButton = nullptr;
    Button* m_mainButton = nullptr;
};
