/*
 * Shows the shop in one scroll view whose container is either the grid of categories or the page
 * of a single category. Which of them is in place is not stored: getShopMainLayer() and
 * getShopDetailLayer() find out by casting the container, and one returns null while the other's
 * layer is shown. Each switch first calls showView to set size and visibility, then puts in the
 * new layer. Jumps from elsewhere go through the grid to a page and slide to a card.
 */
#include "social/ShopMainDisplay.h"

#include "data/Vars.h"
#include "net/Database.h"
#include "pub/Util.h"
#include "scene/MainScene.h"
#include "social/BeginnerGuider.h"
#include "social/NewGuideTouchHandle.h"
#include "social/shop/ShopDetailLayer.h"
#include "social/shop/ShopMainLayer.h"
#include "social/shop/ShopMainMenuItem.h"
#include "ui/MainUILayer.h"
#include "ui/Ui.h"

namespace {

constexpr float kSideMargins = 50;
constexpr float kPageHeight = 430;
constexpr float kSlideSeconds = 0.2f;
constexpr float kSlideInFrom = 400;

bool guided() {
    return Vars::getInstance()->m_flagBeginner;
}

}  // namespace

bool ShopMainDisplay::init() {
    m_beginnerGuiderId = GuideId::kShop;
    // Rounded down, so that the window never counts as larger than the screen.
    const Size size{std::floor(winSize().width / ui::scale()), std::floor(winSize().height / ui::scale())};
    addBackground(CommponentGen::newBgImgForShop(size.width, size.height));
    m_band = place(ui::slice("shop_main_middle.png", {width() - kSideMargins, 110}), {.at = centre() - Vec2{0, 32}});
    m_title = addTitle(tr("shop.title"));
    addCloseButton();
    // The button is silent because itemDetailReturn plays the click itself, and only when the tap
    // is accepted.
    m_backButton = place(ui::button("com_back.png", {this, &ShopMainDisplay::itemDetailReturn}, {.silent = true}),
                         {.at = {75, height() - 43}, .z = 3});
    addResourceBar();

    m_scrollView = place(ScrollView::create(size, ScrollView::Direction::Horizontal), {.z = 2});
    m_scrollView->setTouchPriority(TouchPriority::kPanelButton);
    m_scrollView->onScroll({this, &ShopMainDisplay::buildCardsInView});
    // This has to come last, as it touches the band, the title, the back button, the resource bar
    // and the scroll view.
    switchToMainLayer();
    return true;
}

void ShopMainDisplay::addResourceBar() {
    m_resourceBar = place(Node::create(), {.at = {width() / 2 + 15, 58}, .z = 2});
    const auto addCounter = [this](float x, const char* icon) {
        Sprite* plate = m_resourceBar->place(Sprite::create("shop_main_text_bg.png"), {.at = {x, 0}});
        plate->place(Sprite::create(icon), {.at = {-10, plate->height() / 2}});
        return plate->place(ui::digits("", {.size = 26, .maxWidth = 130}), {.at = plate->centre() + Vec2{6, 0}});
    };
    m_silverLabel = addCounter(-250, "com_silver.png");
    m_foodLabel = addCounter(0, "com_food.png");
    m_goldLabel = addCounter(250, "com_gold.png");
    refreshWithShopResource();
}

void ShopMainDisplay::refreshWithShopResource() {
    m_silverLabel->setNumber(playerDto().m_silver);
    m_foodLabel->setNumber(playerDto().m_food);
    m_goldLabel->setNumber(playerDto().m_gold);
}

bool ShopMainDisplay::refreshOpenShop() {
    // The result tells the caller whether a shop was open to be refreshed.
    auto* shop = Navigator::find<ShopMainDisplay>();
    if (shop) shop->refreshWithShopResource();
    return shop != nullptr;
}

ShopMainLayer* ShopMainDisplay::getShopMainLayer() const {
    return dynamic_cast<ShopMainLayer*>(m_scrollView->getContainer());
}

ShopDetailLayer* ShopMainDisplay::getShopDetailLayer() const {
    return dynamic_cast<ShopDetailLayer*>(m_scrollView->getContainer());
}

ShopMainMenuItem* ShopMainDisplay::getShopMainItem(int category) const {
    const ShopMainLayer* grid = getShopMainLayer();
    return grid ? grid->getShop(category) : nullptr;
}

Node* ShopMainDisplay::findGoods(int position) const {
    ShopDetailLayer* page = getShopDetailLayer();
    return page ? page->getItemByTag(position) : nullptr;
}

void ShopMainDisplay::showView(float viewHeight, bool page) {
    m_band->setVisible(!page);
    m_backButton->setVisible(page);
    m_resourceBar->setVisible(page);
    m_scrollView->stopScrolling();
    m_scrollView->setScrollEnabled(page);
    m_scrollView->setContentSize({width() - kSideMargins, viewHeight});
    // Centring uses the new size, so the position has to be set after it.
    m_scrollView->setPosition(centre() - m_scrollView->centre());
}

void ShopMainDisplay::switchToMainLayer() {
    showView(height(), false);
    // The layer is built to the scroll view's size, which showView has just set.
    m_scrollView->setContainer(make<ShopMainLayer>(this, m_scrollView->getContentSize()));
    m_scrollView->setContentOffset({});
    m_title->setText(tr("shop.title"));
}

void ShopMainDisplay::switchToDetailLayer(ShopMainMenuItem* category) {
    showView(kPageHeight, true);
    // The category belongs to the grid that setContainer replaces, so it is used only before that
    // call.
    ShopDetailLayer* page = category->menuTouchAction(m_scrollView->getContentSize());
    m_scrollView->setContainer(page);
    m_title->setText(page->getShopName());
    // The guide moves on only when the page is in place, so its next step can find the goods on
    // it.
    if (guided()) BeginnerGuider::getInstance()->showNextGuiderView();
}

void ShopMainDisplay::jump2Shop(int category, int code) {
    // Categories can be found only on the grid, so an open page is left first. If the category is
    // unknown the grid stays in view.
    if (!getShopMainLayer()) switchToMainLayer();
    ShopMainMenuItem* item = getShopMainItem(category);
    if (!item) return;
    switchToDetailLayer(item);
    cameraToTheShopItem(code);
}

void ShopMainDisplay::cameraToTheShopItem(int code) {
    // Code 0 asks for no particular card. Any other code needs the detail page to be in place,
    // because the page is used without a null check.
    const Node* card = code == 0 ? nullptr : getShopDetailLayer()->getItemByCode(code);
    if (code != 0 && !card) Log::write("cameraToTheShopItem: no card for {}", code);
    const float rightEdge = card ? card->getPositionX() + card->width() / 2 : 0;
    m_scrollView->setContentOffset({kSlideInFrom, 0});
    // The slide ends with the card's right edge at the right edge of the view: a view 900 wide and
    // an edge at 1400 give -500. An edge at 700 would give 200, which is cut to 0 so that no gap
    // opens on the left; without a card the page also ends at 0.
    m_scrollView->setContentOffsetInDuration({std::min(m_scrollView->width() - rightEdge, 0.0f), 0}, kSlideSeconds);
}

void ShopMainDisplay::buildCardsInView() {
    // The grid scrolls through the same hook but has no cards to add, so it is passed over.
    if (ShopDetailLayer* page = getShopDetailLayer()) {
        page->updateCreateItems(m_scrollView->getContentSize(), m_scrollView->getContentOffset().x);
    }
}

void ShopMainDisplay::itemDetailReturn() {
    // During the guide, or with a question open, the page stays.
    if (Navigator::hasValidateBoxing() || guided()) return;
    ui::playClick();
    switchToMainLayer();
}

void ShopMainDisplay::close() {
    if (Navigator::hasValidateBoxing()) return;
    MainScene::Instance()->mainUI()->updateShopBtState();
    MenuBase::close();
}

// A category's own button takes most taps; these are the ones that land on its margin.
bool ShopMainDisplay::onTouchBegan(const Touch& touch) {
    MenuBase::onTouchBegan(touch);
    // Set afresh on every touch, so no item from a grid since replaced is kept. On a page it is
    // null, and any touch that arrives here takes the jump arrow away unless the guide is running.
    m_pressed = getShopMainLayer() ? getShopMainLayer()->itemAt(touch) : nullptr;
    if (m_pressed) {
        m_pressed->selected(true);
    } else if (!guided()) {
        NewGuideTouchHandle::removeAchivementGuiderView();
    }
    return true;
}

void ShopMainDisplay::onTouchEnded(const Touch& touch) {
    ShopMainMenuItem* pressed = m_pressed;
    // The pressed item lives in the grid, so it is left alone if a page has taken the grid's place
    // during the touch.
    if (!pressed || !getShopMainLayer()) return;
    // The highlight is taken off before the tests below, so an ignored tap does not leave it on.
    pressed->selected(false);
    if (Navigator::hasValidateBoxing() || Util::isFastDoubleClick(0.5f)) return;
    // A grey category, or a finger lifted outside the item, gets the click sound but opens
    // nothing.
    if (!pressed->isGray() && pressed->isSelected(touch)) {
        pressed->buttonCallback();
    } else {
        ui::playClick();
    }
}
