#pragma once

#include <string_view>

#include "pub/Engine.h"

// Labels in several colours, from runs of "<font color=R,G,B size=N>text</font>" (the size is optional) and "<br/>".
// Text outside a run is not shown.
namespace RichText {

// One child for each line, stacked downwards from y = 0. A run may go on over a line break.
Node* htmlColorLabels(std::string_view text, std::string_view font, int fontSize, int lineSpacing = 2);
// One line: a label for each run, centred on y = 0.
Node* htmlColorLabelsN(std::string_view line, std::string_view font, int fontSize);

}  // namespace RichText
