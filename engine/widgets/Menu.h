#pragma once

#include <vector>

#include "engine/core/Layer.h"

namespace engine {

// Something to tap inside a Menu. Anchored at its centre, with the size of its normal look.
class MenuItem : public Node {
public:
    // Looks other than the normal one may be null; without a selected look the item swells while pressed.
    static MenuItem* create(Node* normal, Node* selected, Callback callback) {
        return make<MenuItem>(normal, selected, std::move(callback));
    }
    MenuItem();
    bool init() { return true; }
    bool init(Node* normal, Node* selected, Callback callback);

    void setNormalLook(Node* look);
    void setSelectedLook(Node* look);
    void setDisabledLook(Node* look);
    Node* getNormalLook() const { return m_normal; }
    void setCallback(Callback callback) { m_callback = std::move(callback); }
    bool isEnabled() const { return m_enabled; }
    virtual void setEnabled(bool enabled);
    bool isSelected() const { return m_selected; }

    virtual void selected();
    virtual void unselected();
    // Calls the callback directly, with the item as sender.
    virtual void activate();

private:
    void replaceLook(Weak<Node>& slot, Node* look);
    void showLook();

    Weak<Node> m_normal;
    Weak<Node> m_selectedLook;
    Weak<Node> m_disabledLook;
    Callback m_callback;
    bool m_enabled = true;
    bool m_selected = false;
};

// Shows one of several looks, and moves on to the next before its callback runs.
class MenuToggle : public MenuItem {
public:
    static MenuToggle* create(const std::vector<Node*>& looks, Callback callback) {
        return make<MenuToggle>(looks, std::move(callback));
    }
    bool init(const std::vector<Node*>& looks, Callback callback);

    int getSelectedIndex() const { return m_index; }
    void setSelectedIndex(int index);
    void activate() override;

private:
    std::vector<Ref<Node>> m_looks;
    int m_index = 0;
};

// A layer at (0, 0) that serves touches (priority -128, swallowing) to the items among its children, one at a time.
class Menu : public Layer {
public:
    static constexpr int kDefaultPriority = -128;

    static Menu* create(const std::vector<MenuItem*>& items = {});
    Menu();

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    // Lines the items up, centred on the menu's origin.
    void alignItemsHorizontally(float padding);
    void alignItemsVertically(float padding);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    MenuItem* itemForTouch(const Touch& touch) const;

private:
    Weak<MenuItem> m_selectedItem;
    bool m_enabled = true;
    bool m_tracking = false;
};

}  // namespace engine
