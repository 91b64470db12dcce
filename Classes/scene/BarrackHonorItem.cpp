#include "scene/BarrackHonorItem.h"

#include "data/tables/RandWSRYReward.h"
#include "modes/RankUtil.h"
#include "ui/Ui.h"

namespace {
constexpr int kHighestRankLevel = 6;  // it has no grades
constexpr int kGrades = 3;
}  // namespace

bool BarrackHonorItem::init(const rankWSRYReward& rank, SilverAndFood kept) {
    place(ui::picture("pvp_honor_reward.png"));
    place(ui::label(tr("barrackres.honorRewardes"), {.size = 20, .maxWidth = 130}));
    const auto addExtra = [this](const char* icon, int amount, float y) {
        place(ui::fitted(icon, {32, 32}), {.at = {-42, y}});
        place(ui::digits(amount, {.size = 20}), {.at = {-20, y}, .anchor = Anchor::Left});
    };
    addExtra("com_middle_silver.png", kept.silver, -37);
    addExtra("com_icon_food2.png", kept.food, -72);
    place(RankUtil::getWSRYRankLogo(rank.level, rank.type), {.at = {0, 56}, .scale = 0.5426f});
    if (rank.type >= 1 && rank.type <= kGrades && rank.level != kHighestRankLevel) {
        place(ui::picture(fmt::format("com_glory_small_type{}.png", kGrades + 1 - rank.type)), {.at = {0, 36}, .z = 2});
    }
    return true;
}

void BarrackHonorItem::showAct() {
    setScale(2);
    runAction(act::sequence(act::scaleBy(0.25f, 0.5f), act::scaleBy(0.1f, 0.91f), act::scaleBy(0.1f, 1.1f)));
}
