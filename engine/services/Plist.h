#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

// A value of an XML property list: a dictionary, an array, or a scalar that reads as text or as a number.
// What is absent reads as empty and 0, so lookups can be chained.
class Plist {
public:
    // Empty when the resource is missing (which is reported) or is no property list.
    static Plist load(std::string_view resourceName);
    static Plist parse(std::string_view xml);

    const Plist& operator[](std::string_view key) const;
    bool has(std::string_view key) const;
    // An array's items or a dictionary's values, in the file's order.
    const std::vector<Plist>& items() const { return m_items; }
    // Its key in the dictionary that holds it.
    const std::string& key() const { return m_key; }

    const std::string& text() const { return m_text; }
    int toInt() const;
    float toFloat() const;
    bool toBool() const;
    // "{x,y}" and "{{x,y},{w,h}}".
    Vec2 toVec2() const;
    Rect toRect() const;

private:
    friend struct PlistReader;

    std::string m_key;
    std::string m_text;
    std::vector<Plist> m_items;
};

}  // namespace engine
