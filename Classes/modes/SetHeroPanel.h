#pragma once

#include <vector>

#include "ui/MenuBase.h"

struct _HeroDtoData;

// Edits the arena line-up. The heroes' records change only when it is saved.
class SetHeroPanel : public MenuBase, public SimpleTouchMutex {
public:
    static constexpr int kFirstSlotTag = 1000;

    static SetHeroPanel* create() { return make<SetHeroPanel>(); }
    bool init();

    // Asks first when there are unsaved changes.
    void close() override;

private:
    void initOnCampHero();
    void initHeroScroll();
    Node* getHero(const _HeroDtoData& hero);
    bool isPlaced(uint64_t heroId) const;
    void refreshHero(uint64_t heroId);

    void clickScrollHeroCallBack(uint64_t heroId);
    void clickOnCampHeroCallBack(uint64_t heroId);
    void sumitCallBack();
    void doSumit();
    void back();
    void doBack();

    // Hero ids, front first.
    std::vector<uint64_t> m_lineUp;
    std::vector<uint64_t> m_savedLineUp;
    bool m_changed = false;
    Node* m_cards = nullptr;  // each tagged with its hero's code
};
