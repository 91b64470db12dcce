/*
 * Shows one way to recruit with its cost and a tip, drawn anew from the shared database on a timer
 * and whenever refresh is called. It spends nothing itself: the recruit page asks it on a tap
 * whether the draw is free, which ticket would pay and which resource is due. The private helpers
 * read the offer without a check of their own, so refresh stops before them when there is none.
 */
#include "hero/recruit/RecruitButton.h"

#include "data/rules/Const.h"
#include "data/rules/HeroGrowth.h"
#include "data/rules/StringUtil.h"
#include "net/Database.h"
#include "pub/Util.h"
#include "ui/ResourceUsingForm.h"
#include "ui/Ui.h"

namespace {

struct Way {
    const char* titleKey;
    Color ink;
    int resource;
    int ticket;
};

// The rows follow the order of RecruitKind from Silver on, since wayOf uses the distance from
// Silver as index without a range check. A ticket of 0 means that no ticket pays for this way.
constexpr Way kWays[] = {{"recruitHeros.bgLabel1", {11, 95, 6}, ResourceType::Silver, 0},
                         {"recruitHeros.bgLabel1", {6, 77, 95}, ResourceType::Yuanbao, Code::RecruitCard},
                         {"recruitHeros.bgLabel2", {108, 10, 153}, ResourceType::Yuanbao, Code::GrandRecruitCard},
                         {"recruitHeros.bgLabel4", {150, 66, 14}, ResourceType::Yuanbao, 0}};

constexpr Color kTooDear{0xF4, 0x3C, 0x5B};

const Way& wayOf(int kind) {
    return kWays[kind - RecruitKind::Silver];
}

}  // namespace

bool RecruitButton::init(int kind) {
    m_kind = kind;
    setLook(Sprite::create(fmt::format("recruit_bg_{}.png", kind)));
    place(ui::label(tr(wayOf(kind).titleKey), {.size = 26, .color = wayOf(kind).ink, .stroke = 0, .maxWidth = 160}),
          {.at = {width() / 2, height() - 28}});
    m_face = place(Node::create());
    refresh();
    schedule(&RecruitButton::refresh, 1);
    return true;
}

// Offers lie in the order of the kinds. Bound and index agree with Silver as 1: with two offers,
// kind 2 takes the last and kind 3 gets null.
_RecruitHerosData* RecruitButton::offer() const {
    auto& offers = Database::getInstance()->recruitHerosDatas;
    return m_kind <= std::ssize(offers) ? &offers[m_kind - RecruitKind::Silver] : nullptr;
}

// Needs an offer. A time already past counts as 0, not as a negative wait.
int RecruitButton::secondsToWait() const {
    return std::max(0, offer()->nextFreeTime - StringUtil::getSecondsServerCurrentTime());
}

// The offer is tested before secondsToWait, which dereferences it. Kinds above Premium are never
// free.
bool RecruitButton::isFree() const {
    return m_kind <= RecruitKind::Premium && offer() && offer()->freeCount > 0 && secondsToWait() == 0;
}

int RecruitButton::ticket() const {
    const int code = wayOf(m_kind).ticket;
    return code != 0 && Database::getInstance()->itemCount(code) > 0 ? code : 0;
}

int RecruitButton::resource() const {
    return wayOf(m_kind).resource;
}

void RecruitButton::refresh() {
    m_face->removeAllChildren();
    // The soul box has no offer and needs none; its cost and tip are worked out without one.
    const bool onOffer = m_kind == RecruitKind::SoulBox || offer();
    setGrey(!onOffer);
    if (!onOffer) return;
    m_face->place(makeCost(), {.at = {width() / 2, 60}});
    const std::string tip = tipText();
    if (tip.empty()) return;
    auto* words = ui::row({m_kind == RecruitKind::Grand ? Sprite::create("recruit_ssdcLabel.png") : nullptr,
                           ui::label(tip, {.size = 17, .stroke = 0, .maxWidth = 150})},
                          2);
    m_face->place(ui::holding(Sprite::create(fmt::format("recruit_tip_{}.png", m_kind)), words),
                  {.at = {width() / 2, 26}});
}

// The order matches what a tap does: free first, then a ticket, then the price, which turns red
// when the player can't afford it.
Node* RecruitButton::makeCost() const {
    ui::TextStyle style{.size = 26, .outline = wayOf(m_kind).ink};
    if (m_kind == RecruitKind::SoulBox) return ui::label(tr("recruitHeros.view"), style);
    if (isFree()) return ui::label(tr("recruitHeros.free"), style);
    if (ticket() != 0)
        return ui::row({ui::digits(1, style), ui::fitted(fmt::format("card_{}.png", ticket()), {38, 38})});
    if (!ResourceUsingForm::getInstance()->isResourceEnough(resource(), offer()->price)) {
        style.color = kTooDear;
        style.outline = kBlack;
    }
    return ui::row({ui::digits(offer()->price, style),
                    ui::fitted(resource() == ResourceType::Silver ? "com_silver.png" : "com_gold.png", {32, 32})});
}

std::string RecruitButton::tipText() const {
    if (m_kind == RecruitKind::Grand) return tr("recruitHeros.grandPromise");
    if (m_kind == RecruitKind::SoulBox) {
        return Util::getVIPLevel() < HeroGrowth::kSoulBoxVipLevel ? tr("recruitHeros.opensAtVip") : "";
    }
    // With no free silver draws left a countdown would promise nothing, so a fixed text stands
    // instead.
    if (m_kind == RecruitKind::Silver && offer()->freeCount < 1) return tr("recruitHeros.free4recruit");
    if (!isFree()) return tr("recruitHeros.freeTimeLabel", StringUtil::second2Clock(secondsToWait()));
    return m_kind == RecruitKind::Silver ? tr("recruitHeros.recruitCount", offer()->freeCount) : "";
}
