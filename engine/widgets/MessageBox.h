#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Node.h"

namespace engine {

struct MessageBoxChoice {
    std::string caption;
    std::function<void()> chosen;
};

// The system's own plain dialog, above everything and taking every touch; it works while the director is paused.
// A choice closes it, and a tap that chooses holds the next touches back for a moment. The back key is the last
// choice. Returns the box, to watch whether it is still open.
Node* showMessageBox(std::string_view title, std::string_view text,
                     std::vector<MessageBoxChoice> choices = {{"OK", {}}});

}  // namespace engine
