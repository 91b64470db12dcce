#pragma once

#include <map>
#include <vector>

#include "data/tables/ActivityInfo.h"
#include "ui/MenuBase.h"

class TabBar;

// The activity centre: standing offers, time-limited activities, the notice and the mail. The first three tabs have a
// column of buttons on the left and show the chosen page on a board; the pages are in activities/.
class MessageMainPanel : public MenuBase, public SimpleTouchMutex {
public:
    // What the panel opens on.
    static constexpr int kDefaultTab = 0;  // the sign-in, or the limited activities once today is signed
    static constexpr int kGiftPackTab = 1;
    static constexpr int kLimitedTab = 2;  // the notice when no activity runs
    static constexpr int kDayRechargeTab = 3;

    static MessageMainPanel* create(int entry) { return make<MessageMainPanel>(entry); }
    bool init(int entry);

    bool showsDayRecharge() const;
    // Refreshes the red dots.
    void updateTishi();
    // Rebuilds the mail list, without what has been claimed.
    void refreshScrollView();

    // Not while a dialog is open.
    void close() override;
    void onExit() override;

private:
    enum Tab : int { LongTime, Limited, Notice, Mail };
    enum class Page { SignIn, Meals, DayRecharge, MonthCards, GiftPacks, Coupons };

    Tab openingTab(int entry) const;
    void showTab(int tab, Page page = Page::SignIn);
    void initLongTimeActButton(Page first);
    void initLimitActButton();
    void initNoticeButton();
    void initScrollView();
    Button* addColumnButton(std::string_view captionKey, int position, Callback onClick);
    // Selects a button of the column and empties the board; false when it was selected already.
    bool btnChange(Button* button);
    void showPage(Page page);
    Node* createPage(Page page);

    std::vector<ActivityData> m_activities;
    TabBar* m_tabs = nullptr;
    Node* m_board = nullptr;
    Node* m_column = nullptr;
    Button* m_selected = nullptr;
    std::map<Page, Button*> m_pageButtons;  // empty on the other tabs
    Weak<ScrollView> m_mailView;
};
