#pragma once

#include "data/tables/HeroSoul.h"
#include "pub/Engine.h"
#include "ui/MenuBase.h"

class HeroFragItem;

// What a hero's souls suffice for.
namespace SoulStatus {
enum : int { Any = -1, Nothing, CanCompose, CanStarUp };
}

// The heroes whose souls the first tasks give, in the order in which the player is led to them.
inline constexpr int kFirstGuidedHero = 25016;
inline constexpr int kGuidedHeroes[] = {kFirstGuidedHero, 25008, 25011};

// One hero of the souls list.
struct FragItemData {
    uint64_t heroId = 0;  // 0 when not owned
    int code = 0;
    int quality = 0;
    int star = 0;  // 0 when not owned
    int baseStar = 0;
    int soulsHeld = 0;
    soulUpData cost;  // of the next step
    int status = SoulStatus::Nothing;

    bool hasAllStars() const;
    // Whether this entry is listed before the other.
    bool operator<(const FragItemData& other) const;
};

// Every hero who can be won, with the souls held and needed. Cards are made as the list reaches its end.
class HeroFragView : public Node {
public:
    static HeroFragView* create() { return make<HeroFragView>(); }
    bool init();

    void setData();
    // The card of a hero, if it has been made and has the status.
    HeroFragItem* getItem(int code, int status = SoulStatus::Any) const;
    // The status of one hero, or, for code 0, of the first that has any. Nothing away from home.
    static int isCanStarLvUp(int code);

private:
    static constexpr size_t INIT_FRAG_ITEM_NUMS = 8;
    static constexpr size_t ROW_NUM_PER_ADD = 1;

    void initFragHeroData();
    void addNewRols(size_t rows);
    void addCards(size_t count);
    void scrolled();

    ScrollView* m_view = nullptr;
    std::vector<FragItemData> m_entries;
    std::vector<HeroFragItem*> m_cards;
};

// The souls list in a window of its own.
class HeroFragPanel : public MenuBase {
public:
    static HeroFragPanel* create() { return make<HeroFragPanel>(); }
    bool init();
};
