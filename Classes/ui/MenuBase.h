#pragma once

#include <string_view>

#include "pub/Engine.h"
#include "pub/SimpleTouchMutex.h"
#include "pub/TouchPriority.h"

class SimpleButton;
class StrokeLabel;

// A modal panel: while it is shown it takes every touch that its own controls leave. Open it with Navigator::show and
// close it with close(). A subclass that overrides onEnter calls this one.
class MenuBase : public Layer {
public:
    // What the menu layer does with a touch before any panel sees it.
    enum class TouchRule { FilterDoubleTaps, LetThrough, Swallow };

    MenuBase();

    // Does nothing until the town is loaded.
    virtual void close();
    virtual void closeAll();
    // Half a second after the panel has popped open.
    virtual void doItAfterAction() {}
    // Points at one of the panel's controls for the beginner guide.
    virtual void guide(int /*step*/) {}
    // As the last step of Navigator::show.
    virtual void onShown() {}
    virtual TouchRule ruleFor(const Touch&) { return TouchRule::FilterDoubleTaps; }

    // Takes effect when the panel enters the scene.
    void setCustomerDefinePriority(int priority) { m_customerDefinePriority = priority; }
    void setOutSideTouchClose(bool closes) { m_outSideTouchClose = closes; }
    // True during the closing pop.
    bool isClosing() const { return m_closing; }

    void onEnter() override;
    bool onTouchBegan(const Touch& touch) override;

    const int m_menuId;
    int m_beginnerGuiderId = 0;

protected:
    // For a panel that others find on the menu layer by a fixed id.
    explicit MenuBase(int menuId) : m_menuId(menuId) {}

    // Gives the panel the background's size and lays the background, centred, behind everything else.
    NineSlice* addBackground(NineSlice* background);
    // The standard window with its title and a close button.
    NineSlice* addWindow(Size size, std::string_view title, int closePriority = TouchPriority::kPanel);
    // These go into the window's title band. The button runs close(), under the panel's mutex if it is one.
    StrokeLabel* addTitle(std::string_view title);
    SimpleButton* addCloseButton(int priority = TouchPriority::kPanel);
    // close() without a word to the beginner guide.
    void dismiss();

private:
    friend class Navigator;

    int m_customerDefinePriority = TouchPriority::kPanel;
    bool m_outSideTouchClose = true;
    bool m_closing = false;
};
