#pragma once

#include "pub/Engine.h"
#include "pub/TouchPriority.h"

// A sheet about one soldier or spell that covers an army window, which must be its parent.
class UnitCard : public Sprite {
public:
    int getCode() const { return m_code; }
    // Closes the whole window.
    void close();
    void back();

    void onEnter() override;
    bool onTouchBegan(const Touch& touch) override;

protected:
    // Ahead of everything in the window below, its list too.
    static constexpr int kPriority = TouchPriority::kScrollView;

    // Builds the whole card that only informs.
    bool describe(int code, int level);

    void addSheet(int code, int level, std::string_view title, int buttonPriority);
    // Bars that measure the level against the highest; for a research they also show what the next level adds.
    void addGauges(bool forResearch);
    // The box of properties with the description, and the picture beside it.
    void addFacts(bool forResearch);

    int m_code = 0;
    int m_level = 0;
};
