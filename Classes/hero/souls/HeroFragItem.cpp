/*
 * Shows one hero's souls as a row in the list and leads to what can be done with them. The status
 * decides: with nothing to do a tap opens the list of stages, with enough souls it starts the
 * making of a new hero, and otherwise it opens the star upgrade. Making a hero runs through a
 * confirmation, the payment, the server's answer and then the update of souls and views. Those
 * steps carry copies of the data and a weak view, because the row may be gone before the last of
 * them.
 */
#include "hero/souls/HeroFragItem.h"

#include "data/tables/HeroInfo.h"
#include "hero/HeroPanel.h"
#include "hero/HeroUtil.h"
#include "hero/HeroWidgets.h"
#include "hero/ShowHeroCompositionStars.h"
#include "hero/souls/HeroFragInfoBox.h"
#include "hero/souls/UpgradeHeroPanel.h"
#include "net/DataInteraction.h"
#include "net/Database.h"
#include "pub/SimpleX9ProcessBar.h"
#include "ui/ResourceUsingForm.h"
#include "ui/ShowUtil.h"
#include "ui/ValidateBox.h"
#include "units/AIUtil.h"

namespace {

// The action button takes its x from here too, so it stays under the portrait.
constexpr Vec2 kPortraitPlace{86, 81};

// The list may have gone by the time the server answers; the souls are taken all the same.
void compostionUpdate(const FragItemData& data, HeroFragView* view) {
    // The souls are taken first, so whatever is redrawn below can see the lowered count.
    Database::getInstance()->addItem(data.code, -data.cost.soulnumber);
    if (view) view->setData();
    ShowUtil::showHeroCompositionStars(ShowHeroCompositionStars::NewHero, 0);
    // The window may have closed while the server answered, so existing() is tested for null here.
    if (auto* window = HeroPanel::existing()) window->updateTishi();
}

void sendCompostionMsg(const FragItemData& data, Weak<HeroFragView> view) {
    DataInteraction::getInstance()->sendFragComponent(data.code,
                                                      Callback::unbound([data, view](const Payload& accepted) {
                                                          // An answer without a value changes nothing here:
                                                          // the souls stay and no new hero is shown.
                                                          if (accepted.has_value()) compostionUpdate(data, view);
                                                      }));
}

// The resource is settled before the server is asked; the souls are left alone until it accepts.
void delResource(const FragItemData& data, Weak<HeroFragView> view) {
    ResourceUsingForm::getInstance()->useResource(data.cost.resourcetype, data.cost.resourcenumber,
                                                  Callback::unbound([data, view] { sendCompostionMsg(data, view); }));
}

}  // namespace

bool HeroFragItem::init(const FragItemData& data, HeroFragView* view) {
    m_data = data;
    m_view = view;
    setLook(Sprite::create("frag_item_bg.png"));
    setZoomOnTouchDown(false);
    onClick({this, &HeroFragItem::itemTouchCallBack});
    addPortrait();
    const heroModelData row = HeroUtil::baseRow(data.code);
    place(Sprite::create("frag_name_bg.png"), {.at = {285, 110}});
    place(HeroUtil::getHeroCareer(row.career), {.at = {190, 110}});
    place(ui::label(row.name, {.size = 26, .color = {76, 46, 14}, .stroke = 0, .maxWidth = 180}), {.at = {300, 110}});
    addProgress();
    // Without an action there is no button, and a tap on the row opens the stages instead.
    if (data.status == SoulStatus::Nothing) return true;
    const char* captionKey = data.status == SoulStatus::CanCompose ? "herofrag.item.component" : "herofrag.item.starup";
    place(ui::textButton(tr(captionKey), {this, &HeroFragItem::compositionCallback},
                         {.size = {124, 50}, .color = ButtonColor::Red, .inList = true}),
          {.at = {kPortraitPlace.x, 32}});
    return true;
}

void HeroFragItem::addPortrait() {
    // A hero the player neither owns nor can compose is drawn as out of reach and gets no stars.
    const bool outOfReach = m_data.heroId == 0 && m_data.status == SoulStatus::Nothing;
    place(heroUi::portrait(m_data.code, outOfReach), {.at = kPortraitPlace});
    // The larger value is used, so a hero with star 0 and baseStar 2 shows 2, and one raised to 4
    // shows 4.
    if (!outOfReach) place(heroUi::stars(std::max(m_data.star, m_data.baseStar), false), {.at = {34, 132}});
}

void HeroFragItem::addProgress() {
    const int needed = m_data.cost.soulnumber;
    const bool complete = m_data.hasAllStars();
    // With all stars there is no next cost to measure against, so the bar is simply full.
    // Otherwise it stops at the cost while the text does not: 35 souls for a cost of 20 fill the
    // bar and read "35/20".
    auto* bar = complete ? CommponentGen::newSimpleProcessBar1(1, 1)
                         : CommponentGen::newSimpleProcessBar1(std::min(m_data.soulsHeld, needed), needed);
    bar->setSize(220, 42);
    place(bar, {.at = {285, 48}});
    place(ui::digits(complete ? tr("herofrag.item.istoplv") : fmt::format("{}/{}", m_data.soulsHeld, needed)),
          {.at = {285, 48}});
}

void HeroFragItem::itemTouchCallBack() {
    const Vec2 at = worldBox().centre();
    Log::write("p.x = {:.2f}   p.y={:.2f}", at.x, at.y);
    if (m_data.status == SoulStatus::Nothing) return Navigator::show(HeroFragInfoBox::create(m_data), false);
    compositionCallback();
}

// The button and a tap on the row both come here. Composing is tested first because there may be
// no hero to find yet; if the lookup for a star upgrade fails, nothing opens.
void HeroFragItem::compositionCallback() {
    if (m_data.status == SoulStatus::CanCompose) return askToCompose();
    if (const _HeroDtoData* hero = Database::getInstance()->findHero(m_data.heroId)) {
        Navigator::show(UpgradeHeroPanel::create(*hero));
    }
}

void HeroFragItem::askToCompose() {
    // A full hall is refused before anything is paid: with room for 20, the twentieth hero is the
    // last.
    if (std::ssize(Database::getInstance()->heroDtoDatas) >= AIUtil::getJuYiTangCapacity()) {
        // Closing the hero window clears the toasts, so the guide's comes after it.
        if (auto* window = dynamic_cast<MenuBase*>(m_view->getParent())) window->close();
        return ShowUtil::juyitangUpGuide();
    }
    Navigator::show(
        ValidateBox::createWithResourceValidateBox(
            tr("herofrag.herocomponent"), tr("herofrag.surecomponent"), m_data.cost.resourcetype,
            m_data.cost.resourcenumber, Callback::unbound([data = m_data, view = m_view] { delResource(data, view); })),
        false);
}
