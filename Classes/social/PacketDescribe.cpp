/*
 * Shows one bag entry in a small window: its face, a description, where it is found and a button
 * that leads to where it is used. The entry is stored first, and each text and both buttons then
 * choose by its kind. Text keys are put together from a prefix and a number, which is the item
 * code for some kinds and the kind's own number for others. Changing the values of PacketKind
 * would therefore select other texts.
 */
#include "social/PacketDescribe.h"

#include "data/tables/Infos.h"
#include "hero/HeroInfoWidget.h"
#include "hero/HeroUtil.h"
#include "net/Database.h"
#include "pub/Util.h"
#include "social/ShopUtil.h"
#include "ui/ShowUtil.h"
#include "ui/Ui.h"
#include "units/buildings/Juyitang.h"

namespace {

constexpr int kBoxPriority = -127;
constexpr int kButtonPriority = TouchPriority::kEngineMenu;
constexpr Color kSourceInk{224, 251, 193};
constexpr int kDailyRechargeHero = 25043;
constexpr int kPositionsPerChapter = 1000;

// Joins key and number with a dot, so "packet.detail" and 4 look up "packet.detail.4".
std::string numbered(std::string_view key, int number) {
    return tr(fmt::format("{}.{}", key, number));
}

// Lists the stages that drop the hero's souls. Only when there are none does it name a single
// other source, and the first test that holds wins, so a hero in both shops is credited to the
// arena shop.
std::string soulSources(int code) {
    std::string stages;
    for (int count = 0; const auto& stage : infos().pveCheckpointsInfo->getPveCheckpointsDataByHeroCode(code)) {
        // Stages go two to a line: the second, at count 1, follows after spaces, the third, at
        // count 2, starts a new line, and the first gets no separator.
        if (count > 0) stages += count % 2 == 0 ? "\n" : "        ";
        // The integer division drops the position within the chapter: chapterID 12007 gives
        // chapter 12.
        stages += numbered("packet.detail.chapter", stage.chapterID / kPositionsPerChapter) + "    " + stageName(stage);
        ++count;
    }
    if (!stages.empty()) return stages;
    if (code == kDailyRechargeHero) return tr("herofraginfo.dropfromeveryday");
    if (infos().shopHeroFrag->isFragDrop(code, SpecialShop::Hero)) return tr("herofraginfo.dropfromjjcshop");
    if (infos().shopHeroFrag->isFragDrop(code, SpecialShop::Glory)) return tr("herofraginfo.dropfromgloryshop");
    return tr("herofraginfo.dropfromsearch");
}

}  // namespace

bool PacketDescribe::init(const PacketEntry& entry) {
    // This has to come before the window is built, because title(), description() and sources()
    // all read m_entry.
    m_entry = entry;
    addWindow({620, 440}, title(), kButtonPriority);
    place(ui::button(Packet::cellFace(entry), {this, &PacketDescribe::showHeroDetail}, {.priority = kButtonPriority}),
          {.at = {112, 280}});
    place(ui::label(description(), {.color = ui::kInk, .stroke = 0, .box = {380, 100}, .align = Align::Left}),
          {.at = {385, 280}});

    Node* plate = place(ui::slice("packet_detail_bg.png", {530, 108}), {.at = {width() / 2, 156}});
    plate->place(ui::plain(tr("packet.detail.sources"), 22, kSourceInk), {.at = {20, 86}, .anchor = Anchor::Left});
    plate->place(ui::label(sources(), {.size = 20, .color = kSourceInk, .stroke = 0, .box = {490, 60}}),
                 {.at = {plate->width() / 2, 40}});

    place(ui::textButton(tr("packet.use"), {this, &PacketDescribe::clickUseBtn},
                         {.size = {150, 60}, .priority = kButtonPriority, .mutex = this}),
          {.at = {width() / 2, 62}});
    setCustomerDefinePriority(kBoxPriority);
    return true;
}

std::string PacketDescribe::title() const {
    // A scroll or a recruit ticket is titled by its own name, as the shop and the recruit window name it.
    if (m_entry.kind == PacketKind::Material || m_entry.kind == PacketKind::Card)
        return Util::aiCode2Name(m_entry.code);
    // Only souls and pills pass a name into their title text. Tickets and coins carry code 0, so
    // no name is looked up for them.
    const bool named = m_entry.kind == PacketKind::Souls || m_entry.kind == PacketKind::Pill;
    return tr(fmt::format("packet.detail.title.{}", static_cast<int>(m_entry.kind)),
              named ? Util::aiCode2Name(m_entry.code) : "");
}

std::string PacketDescribe::description() const {
    const int code = m_entry.code;
    switch (m_entry.kind) {
        case PacketKind::Pill: return numbered("shop.hero.jingyandan.text", code);
        case PacketKind::Material: return numbered("shop.hero.matrail.text", code);
        // Cards are numbered by item code and the default case by kind under the same prefix, so a
        // card code must not equal the kind number of tickets or coins (1, 4 or 5).
        case PacketKind::Card: return numbered("packet.descrbe", code);
        case PacketKind::Souls: {
            const std::string name = Util::aiCode2Name(code);
            // The text takes the number of fragments needed to summon the hero, then the hero's
            // name twice.
            return tr("packet.descrbe", ShopUtil::fragmentsToSummon(code), name, name);
        }
        default: return numbered("packet.descrbe", static_cast<int>(m_entry.kind));
    }
}

std::string PacketDescribe::sources() const {
    switch (m_entry.kind) {
        case PacketKind::Material: return tr("packet.detail.metaial");
        case PacketKind::Card: return numbered("packet.detail", m_entry.code);
        case PacketKind::Souls: return soulSources(m_entry.code);
        // Tickets, coins and pills share this case. As cards use the same prefix with their code,
        // the two sets of numbers must stay apart here as well.
        default: return numbered("packet.detail", static_cast<int>(m_entry.kind));
    }
}

void PacketDescribe::showHeroDetail() const {
    // The face is a button for every kind, but only souls have a hero to show; a tap on another
    // kind does nothing.
    if (m_entry.kind == PacketKind::Souls) Navigator::show(HeroInfoWidget::create(m_entry.code), false);
}

void PacketDescribe::clickUseBtn() const {
    // There is no default, so a new PacketKind needs its own case here or its use button will do
    // nothing.
    switch (m_entry.kind) {
        case PacketKind::SweepTickets: return ShowUtil::showCheckpointMaps(playerDto().m_passingCheckpoint);
        case PacketKind::Material: return ShowUtil::showHeroSkillUpgrade();
        case PacketKind::Souls: return ShowUtil::showHeroFragPanel();
        case PacketKind::GloryCoins: return ShowUtil::showGloryShop();
        case PacketKind::ArenaCoins: return ShowUtil::showShopHeroPanel();
        case PacketKind::Pill: return ShowUtil::showHeroManager(HeroUtil::getJuyitang());
        case PacketKind::Card: return ShowUtil::showRecruitHeros();
    }
}
