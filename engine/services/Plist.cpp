/*
 * Turns XML property lists into a tree of `Plist` values. Loading reads the resource and parses
 * it, and `PlistReader` then copies the elements recursively, so the tree doesn't depend on the
 * XML document afterwards. Scalars stay as text and are converted at each call of a `to...`
 * method.
 */
#include "engine/services/Plist.h"

#include <algorithm>
#include <charconv>
#include <pugixml.hpp>

#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

// The first numbers in a text such as "{{1,2},{3,4}}"; those that it lacks are 0.
template <class T, size_t Count>
std::array<T, Count> numbersIn(std::string_view text) {
    // A failed conversion leaves its number at 0 and the text where it was. "{3,4}" read as four
    // numbers gives 3, 4, 0, 0.
    std::array<T, Count> numbers{};
    for (T& number : numbers) {
        text.remove_prefix(std::min(text.size(), text.find_first_not_of("{}, \t\n")));
        text.remove_prefix(std::from_chars(text.data(), text.data() + text.size(), number).ptr - text.data());
    }
    return numbers;
}

}  // namespace

struct PlistReader {
    // Bounds the recursion: containers at this depth are read as empty.
    static constexpr int kDeepest = 32;

    static Plist read(pugi::xml_node element, int depth) {
        Plist value;
        const std::string_view type = element.name();
        if (type != "dict" && type != "array") {
            // A missing root element also comes here, since its name is empty, and gives an empty
            // value.
            value.m_text = type == "true" ? "1" : type == "false" ? "0" : element.child_value();
            return value;
        }
        const char* key = "";
        for (const pugi::xml_node child : element) {
            if (std::string_view(child.name()) == "key") {
                // Held for the value that follows. An array has no keys, so its items get an empty
                // one.
                key = child.child_value();
            } else if (child.type() == pugi::node_element && depth < kDeepest) {
                value.m_items.push_back(read(child, depth + 1));
                value.m_items.back().m_key = key;
            }
        }
        return value;
    }
};

Plist Plist::load(std::string_view resourceName) {
    const auto xml = Files::readResource(resourceName);
    if (!xml) Log::missing("property list", resourceName);
    return xml ? parse(*xml) : Plist();
}

Plist Plist::parse(std::string_view xml) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size())) return {};
    return PlistReader::read(document.child("plist").first_child(), 0);
}

const Plist& Plist::operator[](std::string_view key) const {
    // Shared by all failed lookups, so the reference stays valid. A found item lives only as long
    // as the value that holds it.
    static const Plist kAbsent;
    // With duplicate keys the first one wins.
    const auto found = std::ranges::find(m_items, key, &Plist::m_key);
    return found == m_items.end() ? kAbsent : *found;
}

bool Plist::has(std::string_view key) const {
    return std::ranges::find(m_items, key, &Plist::m_key) != m_items.end();
}

int Plist::toInt() const {
    return numbersIn<int, 1>(m_text)[0];
}

float Plist::toFloat() const {
    return numbersIn<float, 1>(m_text)[0];
}

bool Plist::toBool() const {
    // The element `<true/>` is already stored as "1"; the comparison serves a string that says
    // "true". "0.5" is false, because only its leading integer 0 is read.
    return m_text == "true" || toInt() != 0;
}

Vec2 Plist::toVec2() const {
    const auto [x, y] = numbersIn<float, 2>(m_text);
    return {x, y};
}

Rect Plist::toRect() const {
    const auto [x, y, width, height] = numbersIn<float, 4>(m_text);
    return {x, y, width, height};
}

}  // namespace engine
