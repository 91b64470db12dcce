/*
 * Fills four tabs, building the column and the board anew at each switch, while the mail list is
 * kept hidden until refreshScrollView drops it. The running activities are loaded first, because
 * the opening tab and the limited tab's buttons depend on them. A column button goes through
 * btnChange, which moves the highlight and empties the board, and its caller then adds the new
 * page. Red dots are worked out afresh by updateTishi after a change of tab or standing page.
 */
#include "social/MessageMainPanel.h"

#include <algorithm>

#include "data/PlayerTables.h"
#include "data/Vars.h"
#include "data/rules/StringUtil.h"
#include "hero/HeroUtil.h"
#include "net/Database.h"
#include "pub/Util.h"
#include "social/activities/ActivityWidgets.h"
#include "social/activities/ArticlePage.h"
#include "social/activities/CouponPage.h"
#include "social/activities/DayRecharge.h"
#include "social/activities/EmailCell.h"
#include "social/activities/EverydayReward.h"
#include "social/activities/HaveMealLayer.h"
#include "social/activities/LibaoLayer.h"
#include "social/activities/YueKaLayer.h"
#include "ui/HudAlerts.h"
#include "ui/TabBar.h"
#include "units/buildings/Juyitang.h"

namespace {

// In the order of MessageMainPanel::Page.
constexpr const char* kPageCaptions[] = {"btn.MRFL",  "btn.HAVEMEAL", "btn.dayRecharge",
                                         "btn.YUEKA", "btn.LIBAO",    "btn.PRESENT"};
constexpr Size kColumnButton{150, 70};
constexpr float kContentTop = 520;

// In the player's language, or else as the table has them.
std::vector<ActivityData> runningActivities() {
    // The translation writes into this copy of the list, which the panel then keeps for as long as
    // it lives.
    std::vector<ActivityData> activities = PlayerTables::getPanelActivityDataList();
    for (ActivityData& activity : activities) {
        // The key joins the code and the part, so code 7 looks up activity.7.name. The words
        // already there are passed as the default.
        const auto translate = [&](std::string& words, std::string_view part) {
            words = Conf::language().getProp(fmt::format("activity.{}.{}", activity.code, part), words);
        };
        translate(activity.name, "name");
        translate(activity.messageTitle, "title");
        translate(activity.messageContent, "text");
        translate(activity.describe, "goal");
    }
    return activities;
}

// Wide enough for the longest name, at three bytes a character.
float activityButtonWidth(const std::vector<ActivityData>& activities) {
    // Starting from 4 keeps the width at 150 or more. A longest name of 18 bytes counts as 6
    // characters and gives 170.
    size_t characters = 4;
    for (const ActivityData& activity : activities) characters = std::max(characters, activity.name.size() / 3);
    return 110 + 10 * static_cast<float>(characters);
}

bool isNeedJingJiaTishi() {
    return HudAlerts::isMonthCardDue(StringUtil::getSecondsServerCurrentTime());
}

bool isNeedHaveMealTiShi() {
    return HaveMealLayer::waitingMeal() != Activities::Meal::None;
}

bool isNeedEmealTiShi() {
    return Database::getInstance()->m_unreadMessageCount > 0;
}

// The newest first. Expiring mail stays after its claim.
std::vector<_SystemMessage> sortEmailMessage() {
    const auto& all = Database::getInstance()->systemMessages;
    // The reversed copy leaves Database's own list in its order.
    std::vector<_SystemMessage> listed(all.rbegin(), all.rend());
    std::erase_if(listed,
                  [](const _SystemMessage& mail) { return mail.status != 0 && mail.type != MailType::Expiring; });
    return listed;
}

}  // namespace

bool MessageMainPanel::init(int entry) {
    m_activities = runningActivities();
    addBackground(CommponentGen::newBgImgNoHead(ui::kFullWindow.width, ui::kFullWindow.height));
    addCloseButton();
    m_board =
        place(Sprite::create("message_mainpanel.png"), {.at = {width() - 50, kContentTop}, .anchor = Anchor::TopRight});
    m_column = place(Node::create());
    m_tabs = place(TabBar::create({tr("message.longtimeActivies"), tr("message.limittimeActivies"),
                                   tr("message.notice"), tr("message.email")},
                                  [this](int tab) { showTab(tab); }, {.pitch = 190, .mutex = this}),
                   {.at = {25, height() - TabBar::kBelowTop}});
    m_tabs->select(openingTab(entry));
    // The bar's callback passes only a tab, which would mean the sign-in page, so this call names
    // the page the entry asks for. Tabs other than LongTime ignore it.
    showTab(m_tabs->selected(), entry == kDayRechargeTab ? Page::DayRecharge
                                : entry == kGiftPackTab  ? Page::GiftPacks
                                                         : Page::SignIn);
    return true;
}

MessageMainPanel::Tab MessageMainPanel::openingTab(int entry) const {
    // These two entries name pages of the standing tab, so they lead there whatever has been
    // signed.
    if (entry == kDayRechargeTab || entry == kGiftPackTab) return LongTime;
    if (entry == kLimitedTab) return m_activities.empty() ? Notice : Limited;
    const auto& days = Database::getInstance()->signRewards;
    const auto today = static_cast<size_t>(Activities::weekday(StringUtil::getSecondsServerCurrentTime()));
    // The weekday has to count from 1: day 3 reads days[2]. When the list is shorter than that, as
    // when it is still empty, today counts as not signed.
    const bool signedToday = today <= days.size() && days[today - 1].claimed;
    return signedToday && !m_activities.empty() ? Limited : LongTime;
}

void MessageMainPanel::showTab(int tab, Page page) {
    // The selected button and the page buttons are children of the column, so the pointers to them
    // are dropped before the children are removed.
    m_selected = nullptr;
    m_pageButtons.clear();
    m_column->removeAllChildren();
    m_board->removeAllChildren();
    m_board->setVisible(tab != Mail && (tab != Limited || !m_activities.empty()));
    if (m_mailView) m_mailView->setVisible(tab == Mail);

    if (tab == LongTime) initLongTimeActButton(page);
    if (tab == Limited && !m_activities.empty()) initLimitActButton();
    if (tab == Notice) initNoticeButton();
    // An empty mailbox leaves m_mailView null, so the next visit to the tab looks for mail again.
    if (tab == Mail && !m_mailView) initScrollView();
    updateTishi();
}

// Positions count from 0 at the top. Buttons 70 high stand 84 apart, which leaves a gap of 14:
// position 2 has its top at 520 - 168 = 352.
Button* MessageMainPanel::addColumnButton(std::string_view captionKey, int position, Callback onClick) {
    return m_column->place(ui::textButton(tr(captionKey), std::move(onClick), {.size = kColumnButton, .mutex = this}),
                           {.at = {120, kContentTop - 84 * position}, .anchor = Anchor::Top});
}

bool MessageMainPanel::btnChange(Button* button) {
    // Pressing the selected button again keeps its page as it is. After showTab nothing is
    // selected, so a tab's first button passes and there is no old one to turn green.
    if (button == m_selected) return false;
    if (m_selected) activityUi::setColor(m_selected, ButtonColor::Green);
    m_selected = button;
    activityUi::setColor(button, ButtonColor::Yellow);
    m_board->removeAllChildren();
    return true;
}

void MessageMainPanel::initLongTimeActButton(Page first) {
    for (int position = 0; position < std::ssize(kPageCaptions); ++position) {
        const auto page = static_cast<Page>(position);
        m_pageButtons[page] =
            addColumnButton(kPageCaptions[position], position, {this, [this, page] { showPage(page); }});
    }
    // The coupon button is made in any case and only hidden when the constant is below 1, so the
    // map has an entry for each page. It must be full before showPage, whose at() throws on a
    // missing page.
    m_pageButtons[Page::Coupons]->setVisible(infos().vrlConst->getConstValue("presentExchange") >= 1);
    showPage(first);
}

void MessageMainPanel::showPage(Page page) {
    if (!btnChange(m_pageButtons.at(page))) return;
    m_board->addChild(createPage(page));
    updateTishi();
}

// Each call makes a new page, so a page's state does not outlast a change of button. The sign-in
// and coupon pages are given the panel itself.
Node* MessageMainPanel::createPage(Page page) {
    switch (page) {
        case Page::SignIn: return EverydayReward::create(this);
        case Page::Meals: return HaveMealLayer::create();
        case Page::DayRecharge: return DayRecharge::create();
        case Page::MonthCards: return YueKaLayer::create();
        case Page::GiftPacks: return LibaoLayer::create();
        case Page::Coupons: return CouponPage::create(this);
    }
    return nullptr;
}

bool MessageMainPanel::showsDayRecharge() const {
    // The map is empty on the other tabs, where at() would throw, so that is tested first.
    return !m_pageButtons.empty() && m_selected == m_pageButtons.at(Page::DayRecharge);
}

void MessageMainPanel::initLimitActButton() {
    const Size size{activityButtonWidth(m_activities), kColumnButton.height};
    std::vector<Node*> buttons;
    for (const ActivityData& activity : m_activities) {
        // Each callback keeps a reference into m_activities, so that vector must not change while
        // these buttons exist.
        const Callback show{this, [this, &activity](Node* button) {
                                if (btnChange(static_cast<Button*>(button)))
                                    m_board->addChild(ArticlePage::forActivity(activity));
                            }};
        buttons.push_back(ui::textButton(activity.name, show, {.size = size, .inList = true}));
        // The first activity is shown as if its button had been pressed, so the board does not
        // start out empty.
        if (buttons.size() == 1) show(buttons.front());
    }
    auto* list = m_column->place(ScrollView::create({190, 480}, ScrollView::Direction::Vertical),
                                 {.at = {25, kContentTop - 468}});
    // Buttons 70 high with 30 between them take 100 each, so four fit into the 480 of the view and
    // scrolling starts with the fifth.
    list->setScrollEnabled(buttons.size() > 4);
    ui::fillList(list, buttons, 100 - size.height);
}

void MessageMainPanel::initNoticeButton() {
    // The notice is this tab's only page, so pressing its button just plays the effect.
    btnChange(addColumnButton("btn.NOTICE", 0, {this, [](Node* button) { Util::commUIEffectAction(button); }}));
    m_board->addChild(ArticlePage::forNotice());
}

void MessageMainPanel::initScrollView() {
    std::vector<Node*> rows;
    // Each cell can call refreshScrollView, which replaces the whole list, that cell included.
    for (const _SystemMessage& mail : sortEmailMessage())
        rows.push_back(EmailCell::create(mail, {this, &MessageMainPanel::refreshScrollView}));
    if (rows.empty()) return;
    m_mailView = place(ScrollView::create({850, 520}, ScrollView::Direction::Vertical), {.at = {55, 25}});
    ui::fillList(m_mailView, rows, 4);
}

void MessageMainPanel::refreshScrollView() {
    if (m_mailView) m_mailView->removeFromParent();
    m_mailView = nullptr;
    // On another tab the old list is only dropped, and showTab builds the new one at the next
    // visit to the mail.
    if (m_tabs->selected() == Mail) initScrollView();
}

void MessageMainPanel::updateTishi() {
    const std::pair<Page, bool> waiting[] = {{Page::Meals, isNeedHaveMealTiShi()},
                                             {Page::DayRecharge, HudAlerts::isRechargeGiftDue()},
                                             {Page::MonthCards, isNeedJingJiaTishi()}};
    bool anyWaiting = false;
    for (const auto& [page, waits] : waiting) {
        anyWaiting = anyWaiting || waits;
        // The contains test matters on the other tabs: there the map is empty, and operator[]
        // would insert a null button.
        if (m_pageButtons.contains(page)) ui::setRedDot(m_pageButtons[page], waits);
    }
    // An open tab carries no dot of its own. On the standing tab the page buttons show what is
    // waiting instead.
    ui::setRedDot(m_tabs->tab(LongTime), anyWaiting && m_tabs->selected() != LongTime);
    ui::setRedDot(m_tabs->tab(Mail), isNeedEmealTiShi() && m_tabs->selected() != Mail);
}

void MessageMainPanel::close() {
    if (!Navigator::hasValidateBoxing()) MenuBase::close();
}

// Souls from the mail or the sign-in may have made a star-up possible.
void MessageMainPanel::onExit() {
    if (!Vars::getInstance()->m_inGame) return;
    if (Juyitang* hall = HeroUtil::getJuyitang()) hall->updateStarUpStatus();
}
