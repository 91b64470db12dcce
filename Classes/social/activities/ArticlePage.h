#pragma once

#include "pub/Engine.h"

struct ActivityData;

// The activity centre's pages of a title over a text.
namespace ArticlePage {

Node* forNotice();
// With the player's progress, the time left and, for some, a button that leads to where progress is made.
Node* forActivity(const ActivityData& activity);

}  // namespace ArticlePage
