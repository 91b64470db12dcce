/*
 * Sets up the client's one shared state and keeps the rules around it: interface scale, click and
 * building locks, the selected row of walls, ids for new buildings and cache purges. The
 * constructor reads the configuration first, since the language file and the picture set are
 * looked up in it. The locks and the purge compare stored times with the clock when asked, so no
 * timer has to run. New buildings wait in a queue until setBuildingId matches them with the
 * server's records.
 */
#include "data/Vars.h"

#include "data/rules/Const.h"
#include "data/rules/Parse.h"
#include "data/rules/StringUtil.h"
#include "engine/draw/Label.h"
#include "engine/services/Plist.h"
#include "engine/services/Settings.h"
#include "net/Database.h"
#include "pub/Util.h"
#include "scene/MainScene.h"
#include "scene/TroopsLayer.h"
#include "ui/commands/MenuSet.h"
#include "units/Building.h"
#include "units/BuildingOptUI.h"
#include "units/Surroundings.h"

namespace {

constexpr Size kLayoutSize{960, 640};
constexpr int kClickLockMs = 8000;
constexpr int kPurgeIntervalMs = 10000;

// A name stays on one line in every text that carries it: the names of the things of the game (heroes, buildings,
// soldiers, spells, items), of the campaign's stages, of hero skills, of destinies and of the glossary.
bool namesAThing(std::string_view key) {
    constexpr std::string_view kNamed[] = {"stage.", "skill.", "destiny."};
    if (key.starts_with("code.")) return true;
    if (!key.ends_with(".name")) return false;
    return std::ranges::any_of(kNamed, [key](std::string_view kind) {
        return key.starts_with(kind) && key.find('.', kind.size()) == key.rfind('.');
    });
}

// The glossary's names, which many texts carry in their sentences only.
constexpr std::string_view kGlossaryNames = "glossary.names";

void keepNamesWhole(const Conf& language) {
    for (const auto& [key, name] : language.properties()) {
        if (namesAThing(key)) keepWhole(name);
        // The glossary is a single entry with its names separated by bars, so each is registered
        // by itself.
        if (key == kGlossaryNames) std::ranges::for_each(StringUtil::split(name, "|"), keepWhole);
    }
}

}  // namespace

Vars* Vars::getInstance() {
    // Never destroyed: it holds nodes, and the engine may be gone first.
    static Vars* instance = new Vars;
    return instance;
}

Vars::Vars() : m_winSize(winSize()) {
    m_sysConf = Conf::getInstance("sys.conf");
    m_sysConf->load();
    // Language 1 is taken until the player has a stored choice.
    const int language = Settings::getInt("local", 1);
    m_langConf = Conf::loadLanguage(m_sysConf->getProp(fmt::format("lang.path.{}", language)));
    keepNamesWhole(*m_langConf);
    Pictures::setLanguage(m_sysConf->getProp(fmt::format("lang.pictures.{}", language)));
    StringUtil::setDurationUnits(
        {tr("duration.day"), tr("duration.hour"), tr("duration.minute"), tr("duration.second")});
    makeScreenFactor();
}

float Vars::screenFactorFor(Size window) {
    // The smaller ratio wins, so the whole layout fits the window. A window of 1100 x 700 gives
    // 1.09 and is drawn at 1, one of 1920 x 1080 gives 1.69 and keeps it.
    const float factor = std::min(window.width / kLayoutSize.width, window.height / kLayoutSize.height);
    // Pictures are sharpest at a whole scale, which is worth a slightly smaller interface.
    if (factor > 1 && factor < 1.2f) return 1;
    if (factor > 2 && factor < 2.4f) return 2;
    return factor;
}

void Vars::makeScreenFactor() {
    m_screenFactor = screenFactorFor(m_winSize);
}

std::string Vars::getMediumChannel() const {
    std::string channel = Plist::load("AppConfig.plist")["mediumChannel"].text();
    Log::write("mediumChannel->getCString() is {} =====", channel);
    return channel;
}

void Vars::sdkLogin(const std::string& account) {
    m_currentAccount = account;
}

void Vars::setBuildingLock(bool on) {
    const MainScene* scene = MainScene::existing();
    // Worked out only at this call, so a request to unlock during a placement has no effect and
    // must be repeated once the placement is over.
    m_buildingLocked = on || (scene && scene->m_placingTag > 0);
}

void Vars::lockClick() {
    m_clickLockTime = Util::millisecondNow();
}

void Vars::unlockClick() {
    m_clickLockTime = 0;
}

bool Vars::isLockClick() const {
    // A time of 0 stands for no lock, which is how unlockClick ends it early.
    return m_clickLockTime != 0 && Util::millisecondsSince(m_clickLockTime) < kClickLockMs;
}

bool Vars::hasThisInUnions(int unitId) const {
    return std::ranges::count(m_unions, unitId) > 0;
}

void Vars::clearUnions() {
    // Runs over a copy, so the loop stays valid even if a building takes itself out of m_unions on
    // leaving.
    for (const int id : std::vector(m_unions)) {
        if (Building* building = troopsLayer().getBuilding(id)) building->leaveBatchSelection();
    }
    m_unions.clear();
}

void Vars::clearUnionsSelected(bool restore) {
    if (m_unions.empty()) return;
    for (const int id : m_unions) {
        // Without restore no building is looked up, so the walls stay where they are and only the
        // selection is dropped.
        Building* building = restore ? troopsLayer().getBuilding(id) : nullptr;
        if (!building) continue;
        if (m_unionPositions.contains(id)) building->setPosition(m_unionPositions.at(id));
        building->getOptUI()->setVisible(false);
    }
    m_unions.clear();
    Util::clearAllBuildingSelected(-1);
    // Follows the moves above, since the grid is built from the cells on which the buildings now
    // stand.
    refreshMapData();
    troopsLayer().refreshAll();
    MenuSet::getInstance()->close();
}

void Vars::setBuildingId(const _BuildingDtoData& record) {
    if (m_pendingBuildingTags.empty()) return Log::line("ERROR......setBuildingId");
    // Replies carry no local id, so they are matched to placements in the order sent.
    const int unitId = m_pendingBuildingTags.front();
    // Taken off the queue even if the building turns out to be gone; otherwise the next reply
    // would be given to the wrong building.
    m_pendingBuildingTags.erase(m_pendingBuildingTags.begin());

    Building* building = MainScene::existing() ? troopsLayer().getBuilding(unitId) : nullptr;
    // The record must already be in Database under its uid, or the building is left unchanged.
    _BuildingDtoData* stored = Database::getInstance()->findBuilding(record.uid);
    if (!building || !stored) return;
    if (record.uid == 0) Log::line("uid 0 error");

    _BuildingDtoData& own = building->getDto();
    own = record;
    // The reply replaces the whole record, so the code and the cell are put back from the building
    // on the map, in both copies.
    for (_BuildingDtoData* copy : {&own, stored}) {
        copy->underConstruction = 0;
        copy->code = building->getCode();
        copy->column = building->getCell().column;
        copy->row = building->getCell().row;
    }
    if (own.code == Code::XBow) {
        own.ammunition = Building::kFullAmmunition;
        own.extraState = 0;
    }
}

uint64_t Vars::allocId() {
    const auto now = static_cast<uint32_t>(Clock::seconds());
    // A new second restarts the counter at 1. Within a second, or if the clock steps back, only
    // the counter grows.
    if (m_allocIdSecond < now) {
        m_allocIdSecond = now;
        m_allocIdCounter = 1;
    } else if (++m_allocIdCounter == 0xFFFF) {
        // When the counter is used up the stored second runs ahead of the clock, and ids go on
        // from there without repeating.
        m_allocIdCounter = 1;
        ++m_allocIdSecond;
    }
    // From the low end: 16 bits of prefix, 16 of counter, 32 of seconds.
    return m_allocIdPrefix | uint64_t{m_allocIdCounter} << 16 | uint64_t{m_allocIdSecond} << 32;
}

void Vars::freeMemory() {
    // Calls that come too soon are dropped, not postponed.
    if (Util::millisecondsSince(m_lastPurgeTime) <= kPurgeIntervalMs) return;
    Pictures::purgeUnused();
    m_lastPurgeTime = Util::millisecondNow();
}
