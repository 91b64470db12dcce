/*
 * Plays one piece of music and a set of effects through SDL_mixer, and keeps its books the same
 * way when no device is open. The state is in one Mixer: calls to the device depend on its `open`,
 * while the music's name, the pause flag, effect ids and recent names are kept up either way.
 * Effects are loaded at first use and kept by name; music is opened anew by each playMusic().
 */
#include "engine/services/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/base/Files.h"
#include "engine/base/Immortal.h"
#include "engine/base/Log.h"

namespace engine::Audio {
namespace {

constexpr int kChannels = 24;
// A crowd that strikes together would otherwise fill every channel with one sound.
constexpr int kMostOfOneEffect = 3;
constexpr size_t kRemembered = 64;

template <auto Free>
struct Freer {
    void operator()(auto* resource) const { Free(resource); }
};
using Chunk = std::unique_ptr<Mix_Chunk, Freer<Mix_FreeChunk>>;

struct Mixer {
    bool open = false;
    std::unique_ptr<Mix_Music, Freer<Mix_FreeMusic>> music;
    std::string musicName;
    bool musicPaused = false;
    std::map<std::string, Chunk, std::less<>> effects;
    // The id last started on each channel. It stays after the sound ends, until the channel is
    // used again; 0 means not used yet.
    std::array<EffectId, kChannels> playing{};
    EffectId lastId = 0;
    std::vector<std::string> recent;
};

Mixer& mixer() {
    return immortal<Mixer>();
}

// Empty when there is nothing to play it on, or nothing to play.
std::filesystem::path playable(std::string_view name) {
    auto path = Files::findResource(name);
    if (path.empty()) Log::missing("sound", name);
    return mixer().open ? path : std::filesystem::path();
}

// A file that does not decode counts as missing: it is reported once, and plays in silence.
template <class Sound>
Sound* decoded(std::string_view name, Sound* sound) {
    if (sound) return sound;
    Log::write("sound {} does not decode: {}", name, Mix_GetError());
    Log::missing("sound", name);
    return sound;
}

Mix_Chunk* chunkOf(std::string_view name) {
    // A file that failed to decode is found here as null, so it is not read again. A missing file,
    // or a closed device, leaves no entry, and the next call tries anew.
    if (const auto found = mixer().effects.find(name); found != mixer().effects.end()) return found->second.get();
    const auto path = playable(name);
    if (path.empty()) return nullptr;
    return mixer().effects.emplace(name, Chunk(decoded(name, Mix_LoadWAV(path.c_str())))).first->second.get();
}

// A channel still names its last chunk after that has ended, hence the test for playing as well.
int timesPlaying(const Mix_Chunk* chunk) {
    int count = 0;
    for (int channel = 0; channel < kChannels; ++channel)
        count += Mix_Playing(channel) && Mix_GetChunk(channel) == chunk;
    return count;
}

// An id is found while no later effect has taken its channel: if 7 ran on channel 2 and 31 now
// does, stopping 7 does nothing. Id 0 is refused because unused channels hold it.
template <class Control>
void controlEffect(EffectId id, Control control) {
    const auto found = std::ranges::find(mixer().playing, id);
    if (mixer().open && id != 0 && found != mixer().playing.end())
        control(static_cast<int>(found - mixer().playing.begin()));
}

int mixerVolume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME);
}

}  // namespace

bool openDevice() {
    mixer().open = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    if (mixer().open) {
        Mix_AllocateChannels(kChannels);
    } else {
        Log::write("no sound: {}", SDL_GetError());
    }
    return mixer().open;
}

void closeDevice() {
    if (!mixer().open) return;
    // Music and chunks have to be freed while the mixer is still open.
    stopMusic();
    mixer().effects.clear();
    Mix_CloseAudio();
    mixer().open = false;
}

// Music streams from its file, so there is only its presence to check.
void preloadMusic(std::string_view name) {
    playable(name);
}

void playMusic(std::string_view name, bool loops) {
    stopMusic();
    mixer().musicName = name;
    const auto path = playable(name);
    if (!path.empty()) mixer().music.reset(decoded(name, Mix_LoadMUS(path.c_str())));
    // Here the count is of plays, 1 for once; Mix_PlayChannel() in playEffect() counts repeats, so
    // once is 0 there.
    if (mixer().music) Mix_PlayMusic(mixer().music.get(), loops ? -1 : 1);
}

void pauseMusic() {
    mixer().musicPaused = true;
    if (mixer().open) Mix_PauseMusic();
}

void resumeMusic() {
    mixer().musicPaused = false;
    if (mixer().open) Mix_ResumeMusic();
}

void stopMusic() {
    mixer().music.reset();
    mixer().musicName.clear();
    // Clears the pause too, or the next piece would be taken for paused.
    resumeMusic();
}

bool isMusicPlaying() {
    // Without a device or a readable file there is no music object, and the named piece counts as
    // playing until it is stopped or paused.
    return !mixer().musicName.empty() && !mixer().musicPaused && (!mixer().music || Mix_PlayingMusic());
}

std::string currentMusic() {
    return mixer().musicName;
}

void setMusicVolume(float volume) {
    if (mixer().open) Mix_VolumeMusic(mixerVolume(volume));
}

void preloadEffect(std::string_view name) {
    chunkOf(name);
}

void unloadEffect(std::string_view name) {
    mixer().effects.erase(std::string(name));
}

EffectId playEffect(std::string_view name, bool loops) {
    auto& recent = mixer().recent;
    if (recent.size() == kRemembered) recent.erase(recent.begin());
    recent.emplace_back(name);
    // Ids start at 1 and are handed out even when nothing is heard, so callers can pass them on
    // without a check.
    const EffectId id = ++mixer().lastId;
    Mix_Chunk* chunk = chunkOf(name);
    if (!chunk || timesPlaying(chunk) >= kMostOfOneEffect) return id;
    // Channel -1 asks for a free one; when all are busy the result is -1 and the effect is
    // dropped.
    if (const int channel = Mix_PlayChannel(-1, chunk, loops ? -1 : 0); channel >= 0) mixer().playing[channel] = id;
    return id;
}

void pauseEffect(EffectId id) {
    controlEffect(id, Mix_Pause);
}

void resumeEffect(EffectId id) {
    controlEffect(id, Mix_Resume);
}

void stopEffect(EffectId id) {
    controlEffect(id, Mix_HaltChannel);
}

void pauseAllEffects() {
    if (mixer().open) Mix_Pause(-1);
}

void resumeAllEffects() {
    if (mixer().open) Mix_Resume(-1);
}

void stopAllEffects() {
    if (mixer().open) Mix_HaltChannel(-1);
}

void setEffectsVolume(float volume) {
    if (mixer().open) Mix_Volume(-1, mixerVolume(volume));
}

const std::vector<std::string>& recentEffects() {
    return mixer().recent;
}

}  // namespace engine::Audio
