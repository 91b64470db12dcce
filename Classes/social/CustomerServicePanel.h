#pragma once

#include "engine/widgets/TextField.h"
#include "ui/MenuBase.h"

// The customer service's contacts, and a form for writing to it.
class CustomerServicePanel : public MenuBase {
public:
    static CustomerServicePanel* create() { return make<CustomerServicePanel>(); }
    bool init();

    bool onTouchBegan(const Touch& touch) override;

private:
    void addContacts();
    void addForm();
    // Makes room for the keyboard, or comes back.
    void slide(bool up);
    void sendCallBack();

    TextField* m_field = nullptr;
};
