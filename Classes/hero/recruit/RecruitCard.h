#pragma once

#include "net/wire/TownRecords.h"
#include "pub/Engine.h"

// One prize of a recruit. A tap tells what it is good for, and its info button leads to where it is used.
class RecruitCard : public Sprite {
public:
    static RecruitCard* create(const _HeroDtoData& prize) { return make<RecruitCard>(prize); }
    bool init(const _HeroDtoData& prize);

    // Fades the prize in under a burst of light.
    void reveal(float delay, bool withSound, Callback onFinished);

private:
    void addResource(const _HeroDtoData& prize);
    void addItem(const _HeroDtoData& prize);
    void addHero(const _HeroDtoData& prize);
    void addName(std::string_view name);
    void addCount(std::string_view words);
    void addButtons(const char* describeKey, void (*openTab)());

    int m_quality = 0;
    Sprite* m_picture = nullptr;
};
