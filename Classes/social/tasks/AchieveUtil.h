#pragma once

#include "pub/Engine.h"

struct AchieveInfo;
struct _Achivement;

// What the cards of achievements and tasks share with the pop-up that pays them. Nodes are anchored at their centres.
namespace AchieveUtil {

const AchieveInfo& rowOf(const _Achivement& record);
// In the player's language, or else as the table has them.
std::string nameOf(const AchieveInfo& row);
std::string descriptionOf(const AchieveInfo& row);
int targetOf(const AchieveInfo& row);
// Sends the claim and marks the record, which is found anew: the list may have moved under the caller.
void claim(int code, int level);
// The sweep tickets that the player's VIP level gives each day.
int dailySweepTickets();
void addSweepTickets(int count);
// Three icons of a CollectKind or resource type spring from a point of a node.
void showCollected(Node* parent, Vec2 at, int kind);

Node* getAchieveRewardSprite(const AchieveInfo& row, Color color);
Node* getVIPSweepLogo();
Node* starBadge(int stars);
// A picture on the round badge.
Node* badge(Node* picture);
// Made to fit a square.
Node* questIcon(const AchieveInfo& row, float side);

}  // namespace AchieveUtil
