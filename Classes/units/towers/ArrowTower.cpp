/*
 * Places the tower's archers on fixed posts, with number and level taken from the data row for the
 * tower's level.
 */
#include "units/towers/ArrowTower.h"

#include "data/tables/Infos.h"

namespace {

constexpr Vec2 kPosts[] = {{-2, 48}, {9, 62}, {-13, 62}};
constexpr int kFrontGuardZ = 1002;

// The tower grows at the higher levels.
int platformHeight(int level) {
    if (level >= 20) return 30;
    if (level >= 14) return 26;
    return level >= 12 ? 20 : 14;
}

}  // namespace

bool ArrowTower::init(int level) {
    if (!Building::init(Code::ArrowTower, level, 3)) return false;
    ini();
    return true;
}

void ArrowTower::ini() {
    const towerGuyModelData& row = infos().towerGuyInfo->getTowerGuyModelData(m_code, m_level);
    const int count = std::min<int>(row.guyCnt, std::size(kPosts));
    for (int post = 0; post < count; ++post) {
        // At level 13 the second post, (9, 62), is raised by 20 to (9, 82) and gets z 1001, behind
        // the first.
        addGuard(Code::Shooter, row.guyLv, count, kPosts[post] + Vec2{0, platformHeight(m_level)}, kFrontGuardZ - post);
    }
}
