#pragma once

#include <string_view>

#include "pub/Engine.h"

class SimpleButton;
class SimpleX9ProcessBar;

enum class ButtonColor { Green, Red, Yellow, Grey, Blue };

// The standard pieces of every screen. A button's caption and icon are its children ButtonTag::kLabel and kIcon.
namespace CommponentGen {

// On price buttons this takes the place of ResourceType::Exp.
constexpr int kRealMoney = 1;

// Windows: parchment under a band 84 high (red lacquer, or dark wood for "no head") for the title or the tabs.
NineSlice* newBackgroundImg(float w, float h);
NineSlice* newBgImg(float w, float h);
NineSlice* newBgImgNoHead(float w, float h);
// Open in the middle, to be drawn over a list.
NineSlice* newBgImgNoHeadAndNoContentBg(float w, float h);
NineSlice* newValidateBoxBgImgNoCloseBtn(float w, float h);
NineSlice* newBgImgForShop(float w, float h);
// A recess for a group of figures.
NineSlice* bigBar(float w, float h);

Sprite* newSilverIcon();
Sprite* newSmallSilverIcon();
Sprite* newFoodIcon();
Sprite* newSmallFoodIcon();
Sprite* newYuanBaoIcon();
Sprite* newSmallYuanBaoIcon();
Sprite* newJingYanDan(int code);
Sprite* newRMBIcon();
// By resource type, or kRealMoney; an empty sprite for any other.
Sprite* newPriceIcon(int resourceType);

Rect getBtnFullRect();
Rect getBtnInsetRect();
NineSlice* newButtonBackground(float w, float h, ButtonColor color);
SimpleButton* newControlButton(float w, float h, ButtonColor color = ButtonColor::Green);
SimpleButton* newControlButton(float w, float h, ButtonColor color, std::string_view caption);
// The amount is red when the player cannot pay it.
SimpleButton* newResControlButton(float w, float h, int amount, int resourceType,
                                  ButtonColor color = ButtonColor::Green);
// For a button that has its size and background.
void addCaption(Button* button, std::string_view caption, ButtonColor color = ButtonColor::Green);
void addPrice(Button* button, int amount, int resourceType, ButtonColor color = ButtonColor::Green);

// Keeps the amount's colour.
void alterValue4ResControlButton(Button* button, int amount);
void setText(Button* button, std::string_view caption);
// Each change lays a colour over the button, and changeNormal takes one off again.
void change2(Button* button, ButtonColor color);
void changeGray(Button* button);
void change2Yellow(Button* button);
void changeNormal(Button* button);
// Whether a colour lies over the button.
bool buttonStatus(Button* button);

SimpleX9ProcessBar* newSimpleProcessBar1(int value, int maximum);
SimpleX9ProcessBar* newSimpleProcessBar2(int value, int secondValue, int maximum);

}  // namespace CommponentGen
