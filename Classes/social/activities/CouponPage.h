#pragma once

#include <string>

#include "engine/services/Http.h"
#include "engine/widgets/TextField.h"
#include "pub/Engine.h"

class MenuBase;

// Takes a gift code, has the coupon service check it and then use it, and tells the game server, which mails the gift.
// An exchange that has begun goes on after the page is left.
class CouponPage : public Node {
public:
    static CouponPage* create(MenuBase* centre) { return make<CouponPage>(centre); }
    bool init(MenuBase* centre);

private:
    void ask(const std::string& code, bool use);
    void sendOK(const std::string& code, const HttpResponse& response);

    Weak<MenuBase> m_centre;
    TextField* m_field = nullptr;
};
