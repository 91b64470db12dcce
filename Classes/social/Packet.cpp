/*
 * Gathers what the player holds into a list of entries and shows it as a scrolling grid of framed
 * cells. The list is built from the player's data and the item counts in the database, and entries
 * that have run out are dropped before a cell is made. Tapping a cell opens PacketDescribe for its
 * entry, which draws the same face through cellFace.
 */
#include "social/Packet.h"

#include "data/rules/Const.h"
#include "net/Database.h"
#include "social/PacketDescribe.h"
#include "social/ShopUtil.h"
#include "ui/Ui.h"

namespace {

constexpr int kColumns = 6;
constexpr size_t kFullPage = 18;
constexpr size_t kCellsOfALightBag = 24;
constexpr float kPitch = 148;

// The largest heap first.
std::vector<PacketEntry> getFragmentsList() {
    std::vector<PacketEntry> souls;
    const Database* database = Database::getInstance();
    for (const auto& [code, item] : database->fragmentsLists) {
        if (Const::isHero(code) && !Const::isMaterial(code))
            souls.push_back({PacketKind::Souls, code, database->itemCount(code)});
    }
    // Negating the count puts large heaps first while equal heaps stay in rising code order:
    // counts 5, 9 and 5 for codes 20, 30 and 40 give 30, 20, 40.
    std::ranges::sort(souls, {}, [](const PacketEntry& heap) { return std::pair(-heap.count, heap.code); });
    return souls;
}

Node* pictureOf(const PacketEntry& entry) {
    switch (entry.kind) {
        case PacketKind::SweepTickets: return ui::picture("packet_wipe.png");
        case PacketKind::Material: return ui::picture(fmt::format("packet_{}.png", entry.code));
        case PacketKind::GloryCoins: return ui::picture("gloryCoin.png");
        case PacketKind::ArenaCoins: return ui::picture("jjcCoin.png");
        case PacketKind::Card: return ui::fitted(fmt::format("card_{}.png", entry.code), {92, 92});
        // Souls and pills both come here and are drawn by their code.
        default: return ShopUtil::getHeroFragSprite(entry.code, false);
    }
}

}  // namespace

std::vector<PacketEntry> Packet::entries() {
    const PlayerDto& player = playerDto();
    const auto item = [](PacketKind kind, int code) {
        return PacketEntry{kind, code, Database::getInstance()->itemCount(code)};
    };
    std::vector<PacketEntry> held{{PacketKind::SweepTickets, 0, player.m_sweepCount}};
    for (int code = Code::SmallMaterial; code <= Code::LargeMaterial; ++code)
        held.push_back(item(PacketKind::Material, code));
    held.push_back({PacketKind::ArenaCoins, 0, player.m_heroCoin});
    held.push_back({PacketKind::GloryCoins, 0, player.m_gloryCoin});
    for (int code = Code::SmallExpPill; code <= Code::LargeExpPill; ++code)
        held.push_back(item(PacketKind::Pill, code));
    for (const int code : {Code::RecruitCard, Code::GrandRecruitCard}) held.push_back(item(PacketKind::Card, code));
    std::ranges::copy(getFragmentsList(), std::back_inserter(held));
    // The fixed kinds are added whatever their count, so this one pass removes every entry at zero
    // or below and keeps the order of the rest.
    std::erase_if(held, [](const PacketEntry& entry) { return entry.count <= 0; });
    return held;
}

Node* Packet::cellFace(const PacketEntry& entry) {
    Node* face = ui::holding(ui::picture("packet_bg.png"), pictureOf(entry));
    face->place(ui::digits(entry.count, {.size = 30, .outline = kBlack, .maxWidth = 104}),
                {.at = {face->width() - 6, 20}, .anchor = Anchor::Right});
    return face;
}

bool Packet::init() {
    addWindow(ui::kFullWindow, tr("packet.title"));
    std::vector<Node*> cells;
    for (const PacketEntry& entry : entries()) cells.push_back(getButton(entry));
    // Fewer than 18 entries are filled up with empty frames to 24, four rows of six; 18 or more
    // get no filling, so 20 entries leave the last row with two cells. The list is therefore never
    // empty when front() is read below.
    if (cells.size() < kFullPage) {
        while (cells.size() < kCellsOfALightBag) cells.push_back(ui::picture("packet_bg.png"));
    }
    auto* grid = place(ScrollView::create({890, 520}, ScrollView::Direction::Vertical), {.at = {35, 26}});
    grid->setTouchPriority(TouchPriority::kPanelButton);
    // Only a bag of exactly 18 cells, three full rows, does not bounce, since any smaller one has
    // been filled up to 24.
    grid->setBounceable(cells.size() != kFullPage);
    // The gap is what remains of the 148 pitch after a cell's width, so a cell 130 wide would get
    // a gap of 18.
    ui::fillList(grid, cells, kPitch - cells.front()->width(), kColumns);
    return true;
}

Node* Packet::getButton(const PacketEntry& entry) {
    // The entry is captured by value because the list it comes from is gone once init has
    // finished.
    const Callback describe(this, [this, entry] {
        if (!isClosing()) Navigator::show(PacketDescribe::create(entry), false);
    });
    return ui::button(cellFace(entry), describe, {.mutex = this, .inList = true});
}
