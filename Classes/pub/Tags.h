#pragma once

// Child tags that one file sets and another looks up, grouped by the parent that holds the child.

// Children of the main scene's UI holder.
namespace UiTag {
constexpr int kTownHud = 1;
constexpr int kBattleOverlay = 2;
constexpr int kSpectatorBar = 3;
constexpr int kVisitOverlay = 5;
}  // namespace UiTag

// Children of the town HUD.
namespace HudTag {
constexpr int kPower = 10000;
constexpr int kShield = 10003;
constexpr int kSilver = 10005;
constexpr int kFood = 10007;
constexpr int kYuanbao = 10008;
constexpr int kWar = 10009;
constexpr int kShop = 10010;
constexpr int kTasks = 10011;
constexpr int kWarReports = 10012;
constexpr int kRanking = 10013;
constexpr int kSettings = 10014;
constexpr int kActivities = 10016;
constexpr int kVip = 10017;
constexpr int kChat = 10018;
constexpr int kRecruit = 10019;
constexpr int kStronger = 10020;
constexpr int kInvasion = 10021;
constexpr int kArena = 10022;
constexpr int kBag = 10023;
constexpr int kFirstCharge = 10025;
constexpr int kBuyButton = 2;  // on a resource bar
constexpr int kButton = 10;    // in a feature's widget
}  // namespace HudTag

// Children of the top layer.
namespace TopTag {
constexpr int kBattleResult = 10;
constexpr int kBattleLoading = 13;  // present while a war switch is under way
constexpr int kUpperBar = 41;
constexpr int kLowerBar = 42;
constexpr int kInfoBubble = 106;
constexpr int kTownNaming = 1000;
constexpr int kCartoon = 1001;
constexpr int kSweepResult = 10004;
constexpr int kOpeningCameraAction = 103;  // an action's tag, not a child's
}  // namespace TopTag

// Children of the upper effect layer.
namespace EffectTag {
constexpr int kGuideMarker = 51;
constexpr int kDefenderLine = 101;
constexpr int kAttackerLine = 102;
}  // namespace EffectTag

// Children of the menu layer, beside the panels (which are tagged with their menu ids).
namespace MenuTag {
constexpr int kMask = 999999;
}  // namespace MenuTag

// Children of any button.
namespace ButtonTag {
constexpr int kGuidePointer = 21;
constexpr int kGuideRing = 22;
constexpr int kColorOverlay = 131;
constexpr int kIcon = 132;
constexpr int kLabel = 133;
constexpr int kRedDot = 134;
}  // namespace ButtonTag

// Children of the training windows.
namespace TrainingTag {
constexpr int kLeftArrow = 101;
constexpr int kRightArrow = 102;
constexpr int kCountdownBar = 1000;
constexpr int kTimeCaption = 1002;
constexpr int kTimeLeft = 1003;
constexpr int kFinishCaption = 1004;
constexpr int kFinishButton = 10050;
}  // namespace TrainingTag

// The ids by which the beginner guide finds an open panel.
namespace GuideId {
constexpr int kBarracks = 3000;
constexpr int kUpgrade = 4000;
constexpr int kHeroes = 4003;
constexpr int kShop = 5000;
}  // namespace GuideId
