#pragma once

#include <string>
#include <string_view>

#include "pub/Engine.h"

// A toast, which removes itself when its time is up; TopLayer::warnYou shows it.
class Warning : public Node {
public:
    enum class Style { Plain, Boxed, BoxedInTown };

    static Warning* create(std::string_view words, Color color, float seconds = 5, Color stroke = kBlack,
                           Style style = Style::BoxedInTown) {
        return make<Warning>(words, color, seconds, stroke, style);
    }
    bool init(std::string_view words, Color color, float seconds, Color stroke, Style style);

    const std::string& getText() const { return m_text; }
    // How long it still stands, in seconds; 0 for one that stays until it is removed.
    float secondsLeft() const;

private:
    std::string m_text;
    int m_goneAtMs = 0;
};
