#pragma once

#include "data/rules/Activities.h"
#include "ui/Ui.h"

// What the pages of the activity centre share.
namespace activityUi {

// The board's, and so every page's.
inline constexpr Size kPageSize{694, 476};
inline constexpr Color kLeaf{211, 247, 173};

// The server sends its own words, or the key of a text that ships in every language.
inline std::string serverText(std::string_view sent) {
    return Conf::language().getProp(sent, sent);
}

// A ticket, material, pill or a hero's souls, fitted into a square.
Sprite* itemIcon(int code, float side);
// Yuanbao, silver or food, likewise.
Sprite* resourceIcon(int type, float side);
// The scroll along the top of a page that sells something.
void addHeader(Node* page, std::string_view emblem, std::string_view words);

void setColor(Button* button, ButtonColor color);
// Green, or grey and deaf.
void setUsable(Button* button, bool usable);

// The fountain of a resource type or a CollectKind.
void playCollect(Node* parent, int kind, Vec2 at, float scale = 1);

}  // namespace activityUi
