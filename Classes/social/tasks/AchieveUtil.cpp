/*
 * Supplies the task and achievement screens with texts, targets, icons and reward rows, and
 * applies a claim to the local records. Most functions start from a table row, which rowOf finds
 * by a record's code and level. Pictures of differing sizes are brought to a common side by
 * squeezed, whether they end up in a reward row, on a badge or as a quest icon.
 */
#include "social/tasks/AchieveUtil.h"

#include "data/rules/Campaign.h"
#include "data/rules/Const.h"
#include "data/rules/Tasks.h"
#include "data/tables/Infos.h"
#include "hero/HeroUtil.h"
#include "net/DataInteraction.h"
#include "net/Database.h"
#include "pub/ResourceCollect.h"
#include "pub/ResourceManager.h"
#include "pub/Util.h"
#include "social/ShopUtil.h"
#include "ui/Ui.h"
#include "units/AIUtil.h"

namespace AchieveUtil {
namespace {

constexpr float kRewardIcon = 40;
constexpr int kWholeHeroReward = 1;
constexpr const char* kAnyHero = "logo-normal-25001.png";

// Scales by the longer side and keeps the proportions: a picture of 100 by 50 at scale 1 with side
// 40 gets scale 0.4 and measures 40 by 20. Smaller pictures are enlarged in the same way. The
// floor of 1 keeps an empty picture from causing a division by zero.
Node* squeezed(Node* picture, float side) {
    const Size size = picture->boundingBox().size();
    picture->setScale(picture->getScale() * side / std::max({size.width, size.height, 1.0f}));
    return picture;
}

Node* unitLogo(int code) {
    return ui::picture(ResourceManager::getSoldierLogo(code, LogoStyle::Normal));
}

// A target of 0 names no particular stage, so a flag stands in, blue for the elite quest and red
// for the rest. Otherwise the stage's attackID chooses the icon, and an ID that is not a soldier's
// falls back to the red flag.
Node* stageIcon(const AchieveInfo& row) {
    if (row.questTarget == 0)
        return ui::picture(row.code == Tasks::kWinEliteStages ? "gameStages_blue_flag.png" : "gameStages_red_flag.png");
    const int enemy = infos().pveCheckpointsInfo->getPveCheckpointsData(row.questTarget).attackID;
    if (Const::whatCode(enemy) != CodeKind::Soldier) return ui::picture("gameStages_red_flag.png");
    return badge(unitLogo(enemy));
}

// What questTarget means depends on the quest type: a building's code, a unit's code, a stage, or
// for HeroWork and Collected a selector where 1 picks the first picture. Sizes differ from case to
// case, so questIcon squeezes the result.
Node* questPicture(const AchieveInfo& row) {
    const int target = row.questTarget;
    const auto building = [](int code) { return AIUtil::buildingImage(code, 1, 150, 150, false); };
    switch (row.questType) {
        case Quest::Buildings:
        case Quest::BuildingLevel: return building(target);
        case Quest::StageWins:
        case Quest::CampaignStars: return stageIcon(row);
        case Quest::SoldiersTrained:
        case Quest::ResearchLevel:
        case Quest::SpellsMade: return unitLogo(target);
        case Quest::YuanbaoSpent: return CommponentGen::newYuanBaoIcon();
        case Quest::RaidsWon:
        case Quest::Glory:
        case Quest::ArenaFights:
        case Quest::CitiesTaken:
        case Quest::SilverLooted:
        case Quest::FoodLooted:
        case Quest::Battles: return ui::picture("main_start_war.png");
        case Quest::SweepTickets:
        case Quest::ObstaclesCleared:
        case Quest::Chore: return badge(ui::picture("achievement-daily-logo.png"));
        case Quest::HeroWork: return ui::picture(target == 1 ? "com_hero_skill.png" : kAnyHero);
        case Quest::InvasionsHeld: return ui::picture("1002-1.png");
        case Quest::Collected: return building(target == 1 ? Code::SilverMine : Code::Farm);
        case Quest::SkillLevel: return ui::picture("com_hero_skill.png");
        case Quest::HeroStar: return ui::picture("shengxing-logo.png");
        case Quest::HeroLevel: return ui::picture("shengji-logo.png");
        default: return ui::picture(kAnyHero);
    }
}

// A whole hero is shown as a portrait on its backing; other hero types are shown as fragments.
Node* heroReward(const AchieveInfo& row) {
    if (row.heroType != kWholeHeroReward) return ShopUtil::getHeroFragSprite(row.heroID, false);
    return ui::holding(HeroUtil::getHeroBack(1), HeroUtil::getHeroLogo(row.heroID));
}

}  // namespace

const AchieveInfo& rowOf(const _Achivement& record) {
    return infos().achievementInfo->getSingleAchievement(record.code, record.level);
}

std::string nameOf(const AchieveInfo& row) {
    return Conf::language().getProp(fmt::format("achievement.{}.name", row.code), row.name);
}

// The key joins code and level, so each level has a text of its own: code 12 at level 3 reads
// achievement.12.3. The name's key has no level.
std::string descriptionOf(const AchieveInfo& row) {
    return Conf::language().getProp(fmt::format("achievement.{}.{}", row.code, row.level), row.information);
}

int targetOf(const AchieveInfo& row) {
    return Tasks::target(row, Util::getTotalStroageAmount(Code::SilverStorage, ResourceType::Silver),
                         Util::getTotalStroageAmount(Code::FoodStorage, ResourceType::Food));
}

// Marks the record right after sending the request, without waiting for a reply, so the local list
// already shows it as claimed. Both code and level must match, which leaves other levels of the
// same achievement alone.
void claim(int code, int level) {
    DataInteraction::getInstance()->getAchivementReward(code, level);
    for (_Achivement& record : Database::getInstance()->achivements) {
        if (record.code == code && record.level == level) record.state = record.claimed = 1;
    }
}

int dailySweepTickets() {
    return infos().vipInfo->getVipEffectValue(Util::getVIPLevel(), VipEffect::SweepTickets);
}

// The sum is capped, so tickets beyond the limit are lost: with 3 places left, adding 5 adds 3.
void addSweepTickets(int count) {
    playerDto().m_sweepCount = std::min(playerDto().m_sweepCount + count, Campaign::kMaxSweepTickets);
}

void showCollected(Node* parent, Vec2 at, int kind) {
    constexpr int kIcons = 3;
    constexpr int kInFront = 10;
    parent->place(ResourceCollect::create(), {.at = at, .z = kInFront})->showAnimate(kIcons, kind);
}

// Builds one pair of icon and amount for each reward that is not zero, in a fixed order.
Node* getAchieveRewardSprite(const AchieveInfo& row, Color color) {
    std::vector<Node*> pairs;
    const auto add = [&](int amount, Node* icon) {
        if (amount != 0)
            pairs.push_back(ui::row({squeezed(icon, kRewardIcon), ui::plain(std::to_string(amount), 24, color)}, 2));
    };
    add(row.expReward, ui::picture("achievement_level.png"));
    add(row.goldReward, CommponentGen::newYuanBaoIcon());
    add(row.silverReward, CommponentGen::newSilverIcon());
    add(row.foodReward, CommponentGen::newFoodIcon());
    // The icon argument is built before add can look at the amount. The outer test keeps
    // heroReward from being called for a row that gives no hero; materials and pills are guarded
    // for the same reason.
    if (row.heroNum != 0) add(row.heroNum, heroReward(row));
    if (row.materialNum != 0) {
        add(row.materialNum,
            ui::holding(ui::picture("heroManager-jineng-bg-back.png"), HeroUtil::getHeroLogo(row.materialID)));
    }
    add(row.cleanNum, ui::picture("sweep.png"));
    if (row.danNum != 0) add(row.danNum, ui::picture(fmt::format("exp_{}.png", row.danID)));
    add(row.honorReward, ui::picture("achievement-daily-icon.png"));
    return ui::row(pairs, 10);
}

Node* getVIPSweepLogo() {
    return ui::row({ui::fitted("sweep.png", {kRewardIcon, kRewardIcon}),
                    ui::digits(dailySweepTickets(), {.outline = {63, 19, 2}})});
}

// Fills the sockets from the left, the middle one with the big star: 2 stars give a small and a
// big one. More than 3 are cut to 3, and 0 leaves the sockets bare.
Node* starBadge(int stars) {
    constexpr Vec2 kPlaces[] = {{22, 20}, {54, 35}, {87, 20}};
    Node* sockets = ui::picture("achievement_star_bg.png");
    for (int i = 0; i < std::min<int>(stars, std::ssize(kPlaces)); ++i) {
        sockets->place(Sprite::create(i == 1 ? "achievement_star_big.png" : "achievement_star_small.png"),
                       {.at = kPlaces[i]});
    }
    return ui::holding(ui::picture("achievement-logo-bg.png"), sockets);
}

// A null picture is allowed for and skips the squeeze, which would read its size.
Node* badge(Node* picture) {
    return ui::holding(ui::picture("achievement-logo-bg.png"), picture ? squeezed(picture, 88) : nullptr);
}

// Squeezes the finished picture, so for quests drawn on a badge the side applies to the badge as a
// whole.
Node* questIcon(const AchieveInfo& row, float side) {
    return squeezed(questPicture(row), side);
}

}  // namespace AchieveUtil
