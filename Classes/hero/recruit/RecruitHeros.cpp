/*
 * Runs the recruit page: a stage above and a row of recruit buttons below. A tap is checked
 * against guide, offer and room in the hall, then settled as a free draw, by ticket or by payment,
 * and each of these ends in doRecruit. Counts, prices and tickets are changed in the shared
 * database at once, without waiting for the server. The answer's prizes arrive in newHeroDtoDatas,
 * where a resource is credited before the page shows it.
 */
#include "hero/recruit/RecruitHeros.h"

#include "data/Vars.h"
#include "data/rules/HeroGrowth.h"
#include "data/rules/StringUtil.h"
#include "data/tables/Infos.h"
#include "hero/HeroPanel.h"
#include "hero/HeroUtil.h"
#include "hero/recruit/RecruitButton.h"
#include "hero/recruit/SoulBox.h"
#include "net/DataInteraction.h"
#include "net/Database.h"
#include "pub/Util.h"
#include "social/NewGuideTouchHandle.h"
#include "ui/ResourceUsingForm.h"
#include "ui/ShowUtil.h"
#include "ui/Ui.h"
#include "units/AIUtil.h"
#include "units/GuideTask.h"
#include "units/buildings/Juyitang.h"

namespace {

// The guide leads to one recruit only.
bool guideForbids(int kind) {
    // A beginner may use the premium recruit alone, and not even that once the task is
    // kRecruitHero and HeroUtil reports the recruit as done.
    const Vars* vars = Vars::getInstance();
    return vars->m_flagBeginner && (kind != RecruitKind::Premium ||
                                    (vars->m_currentTask == GuideTask::kRecruitHero && HeroUtil::isRecruitHeros()));
}

bool hallHasRoomFor(int kind) {
    // The signed size matters: 12 heroes in a hall for 10 give -2 and are refused, where an
    // unsigned difference would wrap to a huge number.
    const auto room = AIUtil::getJuYiTangCapacity() - std::ssize(Database::getInstance()->heroDtoDatas);
    return room >= (kind == RecruitKind::Grand ? HeroGrowth::kHeroesOfGrandRecruit : 1);
}

void gotoVip() {
    ShowUtil::showVipPanel();
}

// Credits a silver or food prize as far as the stores have room, and leaves on the prize what they kept and lost.
void credit(_HeroDtoData& prize) {
    // With a prize of 500 and room for 300, the record ends with 300 as its value and 200 lost.
    // The loss has to be worked out before the value is overwritten.
    const int type = prize.rewardKind % 2 ? ResourceType::Silver : ResourceType::Food;
    const int kept = Util::keptInStorage(type, prize.rewardValue);
    prize.rewardLost = prize.rewardValue - kept;
    prize.rewardValue = kept;
    ResourceUsingForm::getInstance()->addResource(type, kept);
}

}  // namespace

bool RecruitHeros::init() {
    setContentSize(ui::kFullWindow);
    if (Juyitang* hall = HeroUtil::getJuyitang(); hall && Vars::getInstance()->m_flagBeginner) {
        hall->setSelectedEffect(false);
    }
    addStage();
    addButtons();
    // Results still waiting in the database, such as those of an answer that came after the page
    // was closed, are shown right away.
    if (!Database::getInstance()->newHeroDtoDatas.empty()) showResults(false);
    return true;
}

void RecruitHeros::addStage() {
    auto* backdrop = place(ui::slice("soldierInfoBg1.png", {886, 314}), {.at = {480, 387}});
    const Vec2 corners[] = {{30, 284}, {856, 284}, {856, 32}, {30, 32}};
    // One picture serves all four corners: they are listed clockwise from the top left, and each
    // is turned 90 degrees further than the one before.
    for (float angle = 0; const Vec2 corner : corners) {
        backdrop->place(Sprite::create("recruit_bg_flower.png"), {.at = corner})->setRotation(angle);
        angle += 90;
    }
    m_stage = place(Node::create());
    m_stage->place(Sprite::create("guiderGirl.png"), {.at = {240, 384}, .scale = 0.7f});
    m_stage->place(Sprite::create("gantanhao.png"), {.at = {390, 420}});
    m_stage->place(
        ui::label(tr("recuit.random.tips"), {.color = {251, 231, 134}, .box = {430, 150}, .align = Align::Left}),
        {.at = {645, 395}});
}

void RecruitHeros::addButtons() {
    const bool withSoulBox = Util::getVIPLevel() >= infos().vrlConst->getConstValue("soulbox.vipLeve");
    const int last = withSoulBox ? RecruitKind::SoulBox : RecruitKind::Grand;
    for (int kind = RecruitKind::Silver; kind <= last; ++kind) {
        // Four buttons stand at x 144, 368, 592 and 816, three at 200, 480 and 760. The tag is the
        // kind, by which getButton finds them.
        const float x = withSoulBox ? 144 + 224 * (kind - 1) : 200 + 280 * (kind - 1);
        auto* button = place(RecruitButton::create(kind), {.at = {x, 118}, .tag = kind});
        button->setTouchMutex(HeroPanel::existing());
        button->onClick({this, [this, button] { clickButtonCallBack(button); }});
        m_buttons.push_back(button);
    }
}

RecruitButton* RecruitHeros::getButton(int kind) const {
    return getChildByTag<RecruitButton>(kind);
}

// The soul box stays enabled because its tap only opens a dialog and sends no recruit.
void RecruitHeros::setButtonsEnabled(bool enabled) {
    for (RecruitButton* button : m_buttons) button->setEnabled(enabled || button->kind() == RecruitKind::SoulBox);
}

void RecruitHeros::clickButtonCallBack(RecruitButton* button) {
    if (HeroPanel::isGone()) return;
    ui::playClick();
    NewGuideTouchHandle::removeAchivementGuiderView();
    const int kind = button->kind();
    if (guideForbids(kind)) return;
    // Must come before the test for an offer, since the soul box has none. The room in the hall is
    // checked after both, but before anything is spent.
    if (kind == RecruitKind::SoulBox) return Navigator::show(SoulBox::create(), false);
    if (!button->offer()) return;
    if (!hallHasRoomFor(kind)) {
        HeroPanel::existing()->close();
        return ShowUtil::juyitangUpGuide();
    }
    if (button->isFree()) return recruitForFree(button);
    const int ticket = button->ticket();
    if (ticket == 0) return payAndRecruit(button);
    // The ticket is taken off locally, and its code goes to doRecruit in place of the kind.
    Database::getInstance()->addItem(ticket, -1);
    doRecruit(ticket, button->offer()->price);
}

void RecruitHeros::recruitForFree(RecruitButton* button) {
    _RecruitHerosData& offer = *button->offer();
    const bool silver = button->kind() == RecruitKind::Silver;
    // Silver uses up one of several free draws, so 3 become 2, while premium drops to none. Both
    // start a new wait, which the buttons show as soon as doRecruit refreshes them.
    offer.freeCount = silver ? offer.freeCount - 1 : 0;
    offer.nextFreeTime = StringUtil::getSecondsServerCurrentTime() +
                         (silver ? HeroGrowth::kSilverRecruitWait : HeroGrowth::kPremiumRecruitWait);
    doRecruit(button->kind(), 0);
}

void RecruitHeros::payAndRecruit(RecruitButton* button) {
    const int price = button->offer()->price;
    const bool silver = button->kind() == RecruitKind::Silver;
    // Without VIP, silver draws end once the price has passed the limit; the dialog is shown
    // instead and nothing is paid.
    if (silver && price > HeroGrowth::kSilverPriceWithoutVip && Util::getVIPLevel() == 0) {
        return ui::confirm(tr("recruitHeros.vip1CanSilverRecruit.title"),
                           tr("recruitHeros.vip1CanSilverRecruit.content"), Callback::unbound([] { gotoVip(); }));
    }
    // The price is fixed before payment, so a draw at 1000 is sent as 1000 though the next then
    // costs 2000. The offer is asked for again because a reply may have replaced it meanwhile.
    const auto whenPaid = [this, button, price, silver] {
        if (silver && button->offer()) button->offer()->price *= 2;
        doRecruit(button->kind(), price);
    };
    ResourceUsingForm::getInstance()->useResource(button->resource(), price, {this, whenPaid});
}

void RecruitHeros::doRecruit(int kind, int price) {
    // Silver and food are credited here, since the page may be gone when the answer comes.
    const Callback show(this, &RecruitHeros::refreshUI);
    const auto credited = [show] {
        HeroRecords& results = Database::getInstance()->newHeroDtoDatas;
        // Just a lone resource prize is credited, and this has to happen before show, as the cards
        // read the amounts that credit leaves.
        if (results.size() == 1 && results[0].rewardFlag != 0) credit(results[0]);
        ShowUtil::closeNetLoading();
        show();
    };
    DataInteraction::getInstance()->requestRecruitHeros(kind, price, Callback::unbound(credited));
    // Shows the spent draw, ticket or raised price at once, ahead of the answer and of the
    // buttons' own timer.
    for (RecruitButton* button : m_buttons) button->refresh();
    ShowUtil::showNetLoading();
}
