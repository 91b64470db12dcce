/*
 * Holds the badge, the digit row, the privilege list and the shop callback that the VIP panels are
 * put together from. The top level and the number of lines per level come from the language file,
 * so they change with the texts.
 */
#include "social/VipWidgets.h"

#include "pub/RichText.h"
#include "ui/ShowUtil.h"
#include "ui/Ui.h"

namespace vipUi {

int topLevel() {
    return Conf::language().getPropNumber("vip.maxLv");
}

// Level 12 with the prefix vip_vip joins vip_vip1.png and vip_vip2.png, drawn 10 closer together.
Node* levelDigits(std::string_view prefix, int level) {
    std::vector<Node*> digits;
    for (const char digit : std::to_string(level))
        digits.push_back(ui::picture(fmt::format("{}{}.png", prefix, digit)));
    return ui::row(digits, -10);
}

Sprite* sign(int level) {
    return ui::holding(ui::picture("vip_sign56.png"), levelDigits("vip_sign", level), {0, -22});
}

// The line count depends on the level alone, so the texts of every prefix need the same number of
// lines. With 3 lines and a pitch of 30 the list is 90 high and the lines are at 75, 45 and 15. A
// text wider than the list is shrunk to fit; a narrower one keeps its size.
Node* privileges(std::string_view prefix, int level, float width, float pitch) {
    const int count = Conf::language().getPropNumber(fmt::format("vip.lv{}.count", level));
    Node* list = Node::create({width, pitch * static_cast<float>(count)});
    for (int line = 1; line <= count; ++line) {
        Node* text = RichText::htmlColorLabels(tr(fmt::format("{}.lv{}.{}", prefix, level, line)),
                                               StrokeLabel::getCharacterFont(), 23);
        list->place(text, {.at = {0, list->height() - pitch * (static_cast<float>(line) - 0.5f)},
                           .scale = std::min(1.0f, width / text->width())});
    }
    return list;
}

Callback toTreasures() {
    return Callback::unbound([] { ShowUtil::jumpToShopPanelByType(ShopCategory::Treasures); });
}

}  // namespace vipUi
