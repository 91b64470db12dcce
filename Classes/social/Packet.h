#pragma once

#include <vector>

#include "ui/MenuBase.h"

// The numbers select texts.
enum class PacketKind { SweepTickets = 1, Material, Souls, GloryCoins, ArenaCoins, Pill, Card };

struct PacketEntry {
    PacketKind kind;
    int code = 0;  // 0 for tickets and coins
    int count = 0;
};

// The bag: what the player holds besides buildings and troops.
class Packet : public MenuBase, public SimpleTouchMutex {
public:
    static Packet* create() { return make<Packet>(); }
    bool init();

    // What is held, in the order of the cells.
    static std::vector<PacketEntry> entries();
    // An entry's picture and count in their frame.
    static Node* cellFace(const PacketEntry& entry);

private:
    Node* getButton(const PacketEntry& entry);
};
