#pragma once

#include <functional>
#include <string>
#include <vector>

#include "pub/Engine.h"
#include "pub/SimpleTouchMutex.h"
#include "pub/TouchPriority.h"

// A row of tabs, one of them chosen. Its origin is the lower left corner: in a standard window, place it at
// y = window height - TabBar::kBelowTop.
class TabBar : public Node {
public:
    static constexpr float kBelowTop = 80;

    struct Options {
        float pitch = 170;
        int priority = TouchPriority::kSimpleMenu;
        SimpleTouchMutex* mutex = nullptr;
    };
    using Handler = std::function<void(int index)>;

    // The handler hears taps on a tab other than the chosen one, after the choice has moved.
    static TabBar* create(const std::vector<std::string>& captions, Handler onChoice);
    static TabBar* create(const std::vector<std::string>& captions, Handler onChoice, const Options& options);

    // Does not call the handler.
    void select(int index);
    int selected() const { return m_selected; }
    // For a red dot or a guide pointer.
    Button* tab(int index) const { return m_tabs.at(static_cast<size_t>(index)); }

private:
    void choose(int index);

    std::vector<Button*> m_tabs;
    Handler m_onChoice;
    int m_selected = 0;
};
