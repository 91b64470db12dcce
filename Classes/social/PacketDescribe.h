#pragma once

#include "social/Packet.h"

// What an entry of the bag is, where it is found, and a button to where it is used.
class PacketDescribe : public MenuBase, public SimpleTouchMutex {
public:
    static PacketDescribe* create(const PacketEntry& entry) { return make<PacketDescribe>(entry); }
    bool init(const PacketEntry& entry);

    void closeAll() override { close(); }

private:
    std::string title() const;
    std::string description() const;
    std::string sources() const;
    void showHeroDetail() const;
    void clickUseBtn() const;

    PacketEntry m_entry{};
};
