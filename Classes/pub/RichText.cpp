/*
 * Turns text with font tags and line breaks into a node of coloured labels. htmlColorLabels stacks
 * the lines downward, htmlColorLabelsN sets the runs of one line side by side, and labelOfRun
 * reads a run's attributes.
 */
#include "pub/RichText.h"

#include "data/rules/Parse.h"

namespace RichText {
namespace {

std::string_view after(std::string_view text, std::string_view marker) {
    const size_t at = text.find(marker);
    return at == std::string_view::npos ? std::string_view() : text.substr(at + marker.size());
}

std::string_view lastTagOf(std::string_view line) {
    const size_t open = line.rfind('<');
    const size_t close = line.rfind('>');
    // A missing opening bracket gives npos, the largest value, and fails the first test; a missing
    // closing one would pass it, hence the second.
    return open < close && close != std::string_view::npos ? line.substr(open, close - open + 1) : std::string_view();
}

// Null for a run without a text or a colour.
Label* labelOfRun(std::string_view run, std::string_view font, int fontSize) {
    const auto parts = Parse::split(run, ">");
    if (parts.size() < 2) return nullptr;
    const std::string_view attributes = parts[0];
    const size_t pieces = Parse::split(attributes, "=").size();
    // One equals sign means a colour alone; two mean a colour and a size, which replaces the
    // caller's.
    if (pieces != 2 && pieces != 3) return nullptr;
    if (pieces == 3) fontSize = Parse::toInt(after(attributes, "size="));

    auto rgb = Parse::toInts(after(attributes, "color="), ",");
    // Missing parts become 0 and surplus ones are dropped: 255,128 gives 255,128,0.
    rgb.resize(3);
    auto* label = Label::create(parts[1], font, static_cast<float>(fontSize));
    label->setColor({static_cast<uint8_t>(rgb[0]), static_cast<uint8_t>(rgb[1]), static_cast<uint8_t>(rgb[2])});
    return label;
}

}  // namespace

Node* htmlColorLabels(std::string_view text, std::string_view font, int fontSize, int lineSpacing) {
    Node* node = Node::create();
    Size size;
    std::string_view openTag;
    for (const auto line : Parse::split(text, "<br/>")) {
        const std::string tagged = fmt::format("{}{}", line.starts_with("<font") ? "" : openTag, line);
        // A line without a tag leaves openTag as it is, so one font tag can colour several lines.
        if (const auto tag = lastTagOf(line); !tag.empty()) openTag = tag;
        const Node* labels = node->place(htmlColorLabelsN(tagged, font, fontSize), {.at = {0, -size.height}});
        size = {labels->width(), size.height + labels->height() + lineSpacing};
    }
    node->setContentSize(size);
    return node;
}

Node* htmlColorLabelsN(std::string_view line, std::string_view font, int fontSize) {
    Node* node = Node::create();
    float x = 0;
    for (const auto run : Parse::split(line, "</font>")) {
        if (Label* label = labelOfRun(run, font, fontSize))
            x += node->place(label, {.at = {x, 0}, .anchor = {0, 0.5}})->width();
    }
    node->setContentSize({x, fontSize});
    return node;
}

}  // namespace RichText
