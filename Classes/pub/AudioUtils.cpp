/*
 * Loads effects and music into two maps keyed by file name, and plays from them by that name while
 * the matching switch is on. The slot catalogue has to be filled before any set is loaded, which
 * init takes care of. A name that was not loaded is passed over silently.
 */
#include "pub/AudioUtils.h"

#include <fmt/core.h>

#include <map>
#include <utility>

#include "data/rules/Const.h"
#include "pub/AudioManagert.h"

namespace {

// Ranges of AudioInfo's slots, or of building codes; both ends count.
struct Range {
    int first, last;
};
// Slots 32 and 41 are left out because their files also stand in slots 44 and 28.
constexpr Range kFightSlots[] = {{1, 1}, {5, 31}, {33, 40}, {44, 46}, {73, 76}};
constexpr Range kBuildSlots[] = {{42, 43}};
constexpr Range kInterfaceSlots[] = {{2, 2}, {47, 59}, {61, 72}};
constexpr int kMusicSlots[] = {4, 3, 0, 60};
constexpr Range kCodesWithSounds[] = {{Code::TigerCannon, Code::XBow},
                                      {Code::SilverMine, Code::WomanHouse},
                                      {Code::Barrack, Code::SpellForge},
                                      {Code::TownHall, Code::TownHall}};

// std::less<> lets find take a string_view without building a string first.
std::map<std::string, AudioManagert::Soundt, std::less<>> effects;
std::map<std::string, AudioManagert::Musict, std::less<>> musics;

void loadSlots(std::span<const Range> ranges) {
    for (const auto [first, last] : ranges) {
        // Both ends count, hence the + 1: {33, 40} gives 8 slots.
        AudioUtils::initWithSounds(std::span(AudioInfo::getInstance()->m_slots).subspan(first, last - first + 1));
    }
}

// The buildings without sounds of their own borrow those of a trap.
std::string buildingSound(std::string_view event, int code) {
    // Loading and playing both build their names here, so a borrowed sound is found under the same
    // key.
    if (Const::inRange(code, Code::HeroCamp, Code::Fenghuotai)) code = Code::PitTrap;
    if (Const::isDecorationBuilding(code) || Const::isObstaclesBuilding(code)) code = Code::JetFire;
    return fmt::format("build{}{}.mp3", event, code);
}

}  // namespace

namespace AudioUtils {

void init() {
    static bool done = false;
    // exchange marks the work as done and returns the old mark, so a second call leaves here.
    if (std::exchange(done, true)) return;
    AudioInfo* info = AudioInfo::getInstance();
    info->m_musicOn = info->m_soundOn = true;
    info->initAudio();
    init4Fight();
    init4Buildcp();
    init4UI();
}

void init4Fight() {
    loadSlots(kFightSlots);
    // Loading a track stops music that is playing, so a call during play needs playBgMusic
    // afterwards.
    for (const int slot : kMusicSlots) initWithBgMusic(AudioInfo::getInstance()->m_slots[slot]);
}

void init4Buildcp() {
    for (const auto [first, last] : kCodesWithSounds) {
        for (int code = first; code <= last; ++code) {
            loadSound(buildingSound("clicked", code));
            loadSound(buildingSound("placed", code));
        }
    }
    loadSlots(kBuildSlots);
}

void init4UI() {
    loadSlots(kInterfaceSlots);
}

void initWithSounds(std::span<const std::string_view> files) {
    for (const std::string_view file : files) loadSound(file);
}

void loadSound(std::string_view file) {
    const std::string name(file);
    // Loading a file again replaces its record, which also clears the play id and time that the
    // repeat guard uses.
    AudioManagert::preLoadSound(effects[name] = {name});
}

void initWithBgMusic(std::string_view file) {
    const std::string name(file);
    AudioManagert::preLoadBgMusic(musics[name] = {name});
}

void playSound(std::string_view file) {
    const auto effect = effects.find(file);
    if (AudioInfo::getInstance()->m_soundOn && effect != effects.end()) AudioManagert::playSound(effect->second, false);
}

void playBuildingPlaced(int code) {
    playSound(buildingSound("placed", code));
}

void playBuildingCicked(int code) {
    playSound(buildingSound("clicked", code));
}

void playBgMusic(std::string_view file) {
    const auto music = musics.find(file);
    if (AudioInfo::getInstance()->m_musicOn && music != musics.end()) AudioManagert::playMusic(music->second, true);
}

void stopBgMusic() {
    AudioManagert::stopMusic();
}

void setSoundStates(bool on) {
    // Effects that are already sounding run on; only new ones are held back.
    AudioInfo::getInstance()->m_soundOn = on;
}

void setBgMusicStates(bool on) {
    // The switch must be set first, since playBgMusic reads it.
    AudioInfo::getInstance()->m_musicOn = on;
    on ? playBgMusic(Sound::kTownMusic) : stopBgMusic();
}

void releaseAll() {
    AudioManagert::stopAllSound();
    AudioManagert::end();
}

}  // namespace AudioUtils
