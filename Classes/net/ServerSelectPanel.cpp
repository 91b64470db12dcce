/*
 * Builds the server picker and carries the choice back to the first page. Both the last-used entry
 * and the full list are made by serverInfoBtnItem, which stores the server's id in the button's
 * tag. A tap reads the id back from that tag, writes it to Database and Settings, hides the panel
 * and then calls m_onChosen. The panel works on its own copy of the list, which stays fixed after
 * init.
 */
#include "net/ServerSelectPanel.h"

#include "engine/services/Settings.h"
#include "ui/Ui.h"

namespace {

constexpr int kEntriesInColumn = 4;
constexpr int kEntryZ = 5;
constexpr int kStatusTag = 10, kNameTag = 11;

}  // namespace

bool ServerSelectPanel::init(int serverId, std::vector<_ServerInfoItem> servers, Callback onChosen) {
    m_serverId = serverId;
    m_servers = std::move(servers);
    m_onChosen = std::move(onChosen);
    setPicture("ss_big_bg.png");

    addHeading("selectServer.lastLogin", 419, 48);
    refreshLastLoginItem();
    addHeading("selectServer.allServer", 302, 60);
    // The newest server comes first.
    for (int i = 0; i < std::ssize(m_servers); ++i) {
        // Fills the left column from the top and then the right one, 68 apart: entry 0 sits at
        // (52, 222), entry 3 at (52, 18) and entry 4 at (304, 222). The list is read from its
        // back, so entry 0 is the last server in m_servers.
        const Vec2 corner{i < kEntriesInColumn ? 52 : 304, 222 - i % kEntriesInColumn * 68};
        place(serverInfoBtnItem(m_servers.rbegin()[i].id), {.at = corner, .anchor = Anchor::BottomLeft, .z = kEntryZ});
    }
    return true;
}

Sprite* ServerSelectPanel::getServerStatusSp(int status) {
    constexpr const char* kPictures[] = {"ss_full.png", "ss_crowded.png", "ss_maintain.png", "ss_recommended.png",
                                         "ss_smooth.png"};
    // Statuses 1 to 4 pick their own picture. Zero, negatives and values from 5 up show the first
    // one, so an unknown status looks full.
    return Sprite::create(kPictures[status > 0 && status < std::ssize(kPictures) ? status : 0]);
}

void ServerSelectPanel::refreshLastLoginItem() {
    // The entry is rebuilt and not updated, so the old button has to go first or the two would lie
    // on top of each other.
    if (m_lastLoginItem) m_lastLoginItem->removeFromParent();
    m_lastLoginItem =
        place(serverInfoBtnItem(m_serverId), {.at = {52, 340}, .anchor = Anchor::BottomLeft, .z = kEntryZ});
}

void ServerSelectPanel::addHeading(std::string_view key, float y, float halfGap) {
    const float middle = width() / 2;
    place(Sprite::create("ss_left_decoration.png"), {.at = {middle - halfGap, y}, .anchor = Anchor::Right});
    place(Sprite::create("ss_right_decoration.png"), {.at = {middle + halfGap, y}, .anchor = Anchor::Left});
    // The text may fill just the space between the two decorations, whose inner edges lie halfGap
    // from the middle: 48 gives a width of 96.
    place(ui::plain(tr(key), 24), {.at = {middle, y}})->setMaxWidth(2 * halfGap);
}

Button* ServerSelectPanel::serverInfoBtnItem(int serverId) {
    const auto found = std::ranges::find(m_servers, serverId, &_ServerInfoItem::id);
    // An id that is no longer in the list falls back to the newest server. This is where an empty
    // list would break, since back() needs an element.
    const _ServerInfoItem& server = found != m_servers.end() ? *found : m_servers.back();

    Button* entry = ui::button(NineSlice::create("ss_btn.png"), {this, &ServerSelectPanel::serverInfoBtnItemCallback});
    entry->setTag(kEntryTagBase + server.id);
    entry->place(getServerStatusSp(server.status),
                 {.at = {8, entry->height() + 5}, .anchor = Anchor::TopLeft, .tag = kStatusTag, .scale = 0.67f});
    entry->place(ui::label(server.name, {.size = 18, .outline = kBlack, .maxWidth = entry->width() - 80}),
                 {.at = {72, entry->height() / 2}, .anchor = Anchor::Left, .tag = kNameTag});
    return entry;
}

void ServerSelectPanel::serverInfoBtnItemCallback(Node* entry) {
    // Undoes the offset from serverInfoBtnItem: tag 107 is server 7. Database and the setting are
    // written before m_onChosen runs, so the callback can already read the choice.
    m_serverId = Database::getInstance()->m_serverId = entry->getTag() - kEntryTagBase;
    Settings::setInt(kLastServerSetting, m_serverId);
    setVisible(false);
    m_onChosen();
}
