#include "net/wire/ErrorId.h"

#include <iterator>

std::string_view ErrorId::text(int errorId) {
    static constexpr std::string_view kTexts[] = {
        "账号错误",          // BadAccount
        "账号已存在",        // AccountExists
        "账号在线",          // PlayerOnline
        "账号被攻打中",      // PlayerUnderAttack
        "时间同步错误",      // ClockOutOfStep
        "缺少工人",          // NoWorker
        "缺少资源",          // NoResources
        "缺少合适玩家",      // NoOpponent
        "缺少空间",          // NoSpace
        "非卖品",            // NotForSale
        "处于免战时间",      // PlayerShielded
        "玩家输入名称错误",  // BadName
        "名称已存在",        // NameTaken
        "建筑数目超额",      // TooManyBuildings
        "返回建筑ID错误",    // BadBuildingId
        "数据库错误",        // StorageFailure
        "复仇CD还存在",      // RevengeLocked
        "消息包错误",        // BadMessage
        "建筑不在建造中",    // NotUnderConstruction
        "VIP限制建筑",       // VipOnly
        "服务器维护中",      // Maintenance
        "禁言",              // Muted
        "禁登录",            // Banned
        "武魂数目错误",      // BadSoulCount
        "战斗结算错误",      // BadBattleResult
        "数据异常",          // BadData
        "缺乏体力",          // NoStamina
        "缺少勋章",          // NoMedals
        "缺少经验丹",        // NoExpPills
    };
    static_assert(std::ssize(kTexts) == -NoExpPills);
    return errorId < None && errorId >= NoExpPills ? kTexts[-errorId - 1] : std::string_view{};
}
