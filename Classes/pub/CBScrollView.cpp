/*
 * Creates the view and registers it for touches at the scroll views' own priority.
 */
#include "pub/CBScrollView.h"

#include "pub/TouchPriority.h"

CBScrollView* CBScrollView::create(Size viewSize, Node* container, Direction direction) {
    auto* view = make<CBScrollView>(viewSize, direction, container);
    view->listenToTouch(TouchPriority::kScrollView, false);
    return view;
}
