#pragma once

// Who sees a touch first. Lower numbers are served first; at equal priority the handler registered last wins.
namespace TouchPriority {

constexpr int kTopmost = -256;  // prompt buttons, retreat, the black-market button
constexpr int kNetPromptButton = -236;
constexpr int kNetPrompt = -235;
constexpr int kBattleLoading = -138;
constexpr int kSessionLayer = -137;
// The advisor's scenes and the buttons on them: over every panel, question and locked screen, behind the session
// layer and its prompts. A scene's button registers after the scene, and so is served first.
constexpr int kAdvisor = -136;
constexpr int kLockedScreen = -135;
constexpr int kTopLayer = -135;
constexpr int kOverlayButton = -135;  // the raid alert, the troop bar's scroll view, the result screen's buttons
constexpr int kPlacement = -133;
constexpr int kSearchButton = -133;
constexpr int kDialogInBattle = -132;
constexpr int kDialogButton = -132;
constexpr int kMap = -132;
constexpr int kTroopBar = -132;
constexpr int kResultScreen = -132;
constexpr int kCommandButton = -132;
constexpr int kPanelButton = -132;  // a panel's button that must get past the double-tap filter
constexpr int kDeploy = -131;
constexpr int kBuilding = -131;
constexpr int kMenuLayer = -130;
constexpr int kDialog = -129;
constexpr int kPopup = -129;  // a panel that lies over another panel's menus
constexpr int kEngineMenu = -128;
constexpr int kScrollView = -1;
constexpr int kSimpleMenu = 0;
constexpr int kPanel = 1;
constexpr int kClipMenu = 1;
constexpr int kHud = 2;
constexpr int kCollectBubble = 3;
constexpr int kFirstPage = 13;

}  // namespace TouchPriority
