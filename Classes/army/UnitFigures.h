#pragma once

#include <functional>
#include <string>
#include <vector>

// What the cards say about a soldier or spell.
namespace UnitFigures {

// A figure that grows with the level.
struct Gauge {
    enum class Kind { Number, Percent, Milliseconds };

    const char* key;
    const char* researchKey;
    const char* icon;
    const char* fill;
    std::function<int(int level)> valueAt;
    Kind kind = Kind::Number;

    std::string text(int value) const;
    std::string gainText(int value, int nextValue) const;
};

struct Fact {
    const char* key;
    std::string value;
};

std::vector<Gauge> gaugesOf(int code);
// Six of a soldier, three of a spell.
std::vector<Fact> factsOf(int code, int level);

}  // namespace UnitFigures
