#pragma once

#include "pub/Engine.h"

class MenuBase;

// How a panel comes on.
enum class Opening { Still = 1, FromRight, Pop, FromLeft, AlongBottom, ToLeftEdge };

// Opens and closes panels on the menu layer. While any is open the map is dimmed and takes no touches, and each
// panel but the topmost is dimmed too.
class Navigator {
public:
    static int genMenuId() { return m_sMenuId++; }

    // Clearing removes the open panels at once, without their close().
    static void show(MenuBase* panel, bool clearOthers = true, Opening opening = Opening::Pop);
    // The closing pop, then removal. Panels close through MenuBase::close.
    static void close(MenuBase* panel);
    static void closeAll();
    static void closeAllWithAction();
    static void doClose(MenuBase* panel);
    // Gives the map back once only the mask is left; call it after removing a panel by hand.
    static void errorMaskFix();

    static bool hasValidateBoxing();
    static MenuBase* getChildByBeginnerGuiderID(int id);
    // Lowest first; the closing ones too.
    static std::vector<MenuBase*> panels();
    // The topmost open panel of a type, or null.
    template <class T>
    static T* find() {
        T* found = nullptr;
        for (auto* panel : panels()) {
            if (auto* match = dynamic_cast<T*>(panel)) found = match;
        }
        return found;
    }

    static void commMenuOpenAction(Node* node, float scale, Callback callback = {});
    static void commMenuCloseAction(Node* node, Callback callback = {});

private:
    static void menuActionFinishCallBack();

    static inline int m_sMenuId = 0;
    static inline int m_tmp_lastMenuId = 0;
};
