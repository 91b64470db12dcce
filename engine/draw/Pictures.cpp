/*
 * Finds pictures by name and keeps their frames and textures in one shared library. Building the
 * library lists the frames of every atlas, but a frame or texture object is made only when first
 * asked for. The cache holds shared pointers, so how many owners an object has tells whether
 * anything outside still uses it. Each cached frame also holds its texture, so frames have to be
 * let go before a texture can count as unused. The functions at the end pass their work on to the
 * library, mostly for both the common atlas and its version in the chosen language.
 */
#include "engine/draw/Pictures.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <map>
#include <unordered_map>
#include <unordered_set>

#include "engine/base/Files.h"
#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/draw/Texture.h"
#include "engine/services/Plist.h"

namespace engine::Pictures {
namespace {

// Together with std::equal_to<>, this lets a string_view be looked up without first building a
// string.
struct NameHash : std::hash<std::string_view> {
    using is_transparent = void;
};

// Declared ahead because entries point to their atlas and an atlas points back to its entries.
struct Atlas;

// Where a picture lies, and its frame while that is cached.
struct Entry {
    const Atlas* atlas = nullptr;  // null for a file of its own
    // The frame without its texture; each time the frame is made anew, it is copied from this.
    SpriteFrame shape;
    FramePtr frame;
};
using Entries = std::unordered_map<std::string, Entry, NameHash, std::equal_to<>>;

struct Atlas {
    std::string textureFile;
    // Pixels of the texture to one point; index() divides the sizes in the list by it.
    float density = 1;
    std::vector<std::string> frameNames;
    Entries* entries = nullptr;  // where its frames are listed
};

// "battle_result.en.plist" holds the pictures of "en"; "battle_result.plist" is common to all languages.
std::string_view languageOf(std::string_view plistName) {
    // What follows the last dot of the stem is the language; a stem without a dot has none.
    const std::string_view stem = plistName.substr(0, plistName.rfind('.'));
    const size_t dot = stem.rfind('.');
    return dot == std::string_view::npos ? std::string_view() : stem.substr(dot + 1);
}

// Every atlas is indexed up front, which is what lets any frame be found before its atlas is loaded.
class Library {
public:
    Library() {
        for (const auto& path : Files::listResources(".plist")) {
            const std::string name = path.filename();
            const std::string_view language = languageOf(name);
            // A language's frames go into a list of their own, so that they can bear the same
            // names as the common ones.
            index(name, Plist::load(path.string()),
                  language.empty() ? m_entries : m_translations[std::string(language)]);
        }
    }

    const Atlas* atlas(std::string_view name) const {
        // Atlases are listed by file name alone, so "ui/shop.plist" is looked up as "shop.plist".
        // Without a slash, npos + 1 wraps to 0 and the whole name is used.
        const auto found = m_atlases.find(name.substr(name.rfind('/') + 1));
        return found == m_atlases.end() ? nullptr : &found->second;
    }

    // The chosen language's version of a common atlas, if it has one.
    const Atlas* translationOf(std::string_view plistName) const {
        // A name that already carries a language has no further translation.
        if (m_language.empty() || !languageOf(plistName).empty()) return nullptr;
        const std::string_view stem = plistName.substr(0, plistName.rfind('.'));
        return atlas(fmt::format("{}.{}.plist", stem, m_language));
    }

    void setLanguage(std::string_view language) {
        m_language = language;
        const auto found = m_translations.find(language);
        // Null when the language has no atlases; entryOf() then looks only among the common
        // pictures. Frames already handed out are not touched.
        m_translated = found == m_translations.end() ? nullptr : &found->second;
    }

    FramePtr frame(std::string_view name) {
        Entry* entry = entryOf(name);
        if (!entry) return nullptr;
        if (!entry->frame) {
            const std::string file = entry->atlas ? entry->atlas->textureFile : fileNameOf(name);
            entry->frame = std::make_shared<SpriteFrame>(entry->shape);
            // A file of its own gets the default density of 1, so its points are its pixels.
            entry->frame->texture = entry->atlas ? texture(*entry->atlas) : texture(Atlas{.textureFile = file});
            // Lets releaseIfUnheld() find every frame made on this texture. Being a set, it lists
            // an entry once however often its frame is made again.
            m_framesOf[file].insert(entry);
        }
        return entry->frame;
    }

    // Gives a reference to the cache's slot. Slots are emptied but never erased, so the reference
    // stays valid, though the pointer in it may become null.
    const std::shared_ptr<Texture>& texture(const Atlas& atlas) {
        auto& texture = m_textures[atlas.textureFile];
        if (texture) return texture;
        const std::filesystem::path file = Files::findResource(atlas.textureFile);
        if (file.empty()) {
            // Its frames show nothing, rather than the black of a texture without pixels.
            Log::missing("picture", atlas.textureFile);
            // Cached like any other texture, so the missing file is not reported again while this
            // is kept.
            texture = std::make_shared<Texture>(Image{1, 1, {0, 0, 0, 0}});
        } else {
            texture = std::make_shared<Texture>(file, atlas.density);
        }
        return texture;
    }

    void unload(const Atlas& atlas) {
        // Frames go first: one that stayed cached would hold the texture and keep its count above
        // 1.
        for (const std::string& name : atlas.frameNames) dropIfUnused(atlas.entries->at(name).frame);
        // An atlas never loaded gets an empty slot here, which dropIfUnused() leaves alone.
        dropIfUnused(m_textures[atlas.textureFile]);
    }

    void purgeUnused() {
        for (auto& [name, entry] : m_entries) dropIfUnused(entry.frame);
        for (auto& [language, entries] : m_translations) {
            for (auto& [name, entry] : entries) dropIfUnused(entry.frame);
        }
        // After the frames of all languages, for the same reason as in unload().
        for (auto& [name, texture] : m_textures) dropIfUnused(texture);
    }

    // Least recently drawn first; see setBudget.
    void keepWithin(size_t budget) {
        constexpr uint64_t kKeptFrames = 120;
        constexpr uint64_t kRetryFrames = 60;
        const size_t held = Texture::pictureBytes();
        // If a pass at frame 1000 ends with 130 MB held against a budget of 100 MB, later calls
        // return at once until more than 130 MB is held or frame 1060 comes. Without this, every
        // frame would search again for something to free.
        if (held <= budget || (held <= m_heldWhenFull && Texture::frameNumber() < m_nextTry)) return;
        std::vector<std::pair<uint64_t, std::string_view>> oldest;
        for (const auto& [file, texture] : m_textures) {
            // One not yet uploaded may be on its way to the screen, and holds nothing on the surface.
            if (texture && texture->isUploaded() && Texture::frameNumber() - texture->lastUse() > kKeptFrames) {
                // The view points to the map's key, which stays because slots are never erased.
                oldest.emplace_back(texture->lastUse(), file);
            }
        }
        std::ranges::sort(oldest);
        for (const auto& [lastUse, file] : oldest) {
            // Asked again before each texture, so that no more are freed than the budget needs.
            if (Texture::pictureBytes() <= budget) break;
            releaseIfUnheld(std::string(file));
        }
        // What is left is held or was drawn lately: try again once more has come, or a second later.
        m_heldWhenFull = Texture::pictureBytes();
        m_nextTry = Texture::frameNumber() + kRetryFrames;
    }

    // Takes effect only while memoryIsScarce is set; see applyFormat().
    PixelFormat defaultFormat = PixelFormat::Rgba8888;
    bool memoryIsScarce = false;
    // No limit until setBudget() is called.
    size_t budget = std::numeric_limits<size_t>::max();

private:
    // A texture is held by the cache, by each of its frames that the cache keeps, and by whatever else shows it.
    void releaseIfUnheld(const std::string& file) {
        std::shared_ptr<Texture>& texture = m_textures[file];
        std::vector<Entry*> cached;
        for (Entry* entry : m_framesOf[file]) {
            // An entry whose frame is gone or lies on another texture does not hold this one.
            if (!entry->frame || entry->frame->texture != texture) continue;
            // Something outside the cache has this frame, so nothing is freed at all.
            if (entry->frame.use_count() > 1) return;
            cached.push_back(entry);
        }
        // With three cached frames the count is 4 when nothing else holds the texture. A frame
        // from cut() or a result of holdAtlas() makes it 5, and the texture stays.
        if (texture.use_count() > static_cast<long>(1 + cached.size())) return;
        // Only now, with both checks passed, is anything let go, so a texture that must stay keeps
        // its cached frames too.
        for (Entry* entry : cached) entry->frame.reset();
        m_framesOf.erase(file);
        texture.reset();
    }

    template <class T>
    static void dropIfUnused(std::shared_ptr<T>& cached) {
        // A count of 1 is the cache's own; an empty slot has 0.
        if (cached.use_count() == 1) cached.reset();
    }

    // "bg.pvr.ccz" becomes "bg.png"; other names are used as they are.
    static std::string fileNameOf(std::string_view name) {
        constexpr std::string_view kCompressed = ".pvr.ccz";
        if (!name.ends_with(kCompressed)) return std::string(name);
        return std::string(name.substr(0, name.size() - kCompressed.size())) + ".png";
    }

    // The chosen language's version first, then the common picture, then a file of that name.
    Entry* entryOf(std::string_view name) {
        if (m_translated) {
            if (const auto found = m_translated->find(name); found != m_translated->end()) return &found->second;
        }
        auto found = m_entries.find(name);
        if (found == m_entries.end()) {
            const Size size = Image::measure(Files::findResource(fileNameOf(name)));
            // A name with no file is not remembered, so the next call searches for it again.
            if (size == Size()) return nullptr;
            // The file is listed among the common pictures as an untrimmed frame without an atlas,
            // so it is measured only once.
            found =
                m_entries.emplace(name, Entry{.shape = {std::string(name), nullptr, Rect({}, size), {}, size}}).first;
        }
        return &found->second;
    }

    void index(const std::string& name, const Plist& plist, Entries& entries) {
        // Other property lists, such as those of particles, have no frames and are passed over.
        if (!plist.has("frames")) return;
        const Plist& metadata = plist["metadata"];
        Atlas& atlas = m_atlases[name];
        atlas.textureFile = fileNameOf(metadata["textureFileName"].text());
        atlas.entries = &entries;
        // A scale that is missing or 0 leaves the density at 1, which also keeps the divisions
        // below from dividing by zero.
        if (metadata["scale"].toFloat() > 0) atlas.density = metadata["scale"].toFloat();
        for (const Plist& frame : plist["frames"].items()) {
            const Rect pixels = frame["frame"].toRect();
            const Vec2 canvas = frame["sourceSize"].toVec2() / atlas.density;
            // At a density of 2, a frame of 100 by 60 pixels becomes 50 by 30 points.
            const SpriteFrame shape{.name = frame.key(),
                                    .rect = {pixels.origin() / atlas.density, pixels.size() / atlas.density},
                                    .offset = frame["offset"].toVec2() / atlas.density,
                                    .originalSize = {canvas.x, canvas.y}};
            // The first frame listed under a name stays; emplace ignores a later one in the same
            // list.
            entries.emplace(frame.key(), Entry{&atlas, shape});
            atlas.frameNames.push_back(frame.key());
        }
        std::ranges::sort(atlas.frameNames);
    }

    // Entries keep pointers to these atlases, which a map never moves when it grows.
    std::map<std::string, Atlas, std::less<>> m_atlases;
    // It grows as single files are found, but its elements keep their addresses, on which
    // m_framesOf relies.
    Entries m_entries;
    // By language, the frames of its own atlases.
    std::map<std::string, Entries, std::less<>> m_translations;
    std::string m_language;
    Entries* m_translated = nullptr;
    std::map<std::string, std::shared_ptr<Texture>> m_textures;
    // By texture file, the entries whose frames were made on it; some may have been dropped since.
    std::unordered_map<std::string, std::unordered_set<Entry*>> m_framesOf;
    size_t m_heldWhenFull = 0;
    uint64_t m_nextTry = 0;
};

Library& library() {
    return immortal<Library>();
}

// Run after either setting changes, so the host may set them in any order.
void applyFormat() {
    Texture::setUploadFormat(library().memoryIsScarce ? library().defaultFormat : PixelFormat::Rgba8888);
}

}  // namespace

FramePtr find(std::string_view name) {
    return library().frame(name);
}

FramePtr get(std::string_view name) {
    FramePtr frame = find(name);
    if (!frame) Log::missing("picture", name);
    return frame;
}

// Finding also makes and caches the frame and its texture object, so this does the same work as
// find().
bool exists(std::string_view name) {
    return find(name) != nullptr;
}

FramePtr cut(const FramePtr& frame, Rect part) {
    if (!frame) return nullptr;
    // A part at (10, 5) of a frame at (100, 40) lies at (110, 45) in the texture. The new frame
    // holds the texture but not the frame it came from, and it is not cached.
    const Rect rect(frame->rect.origin() + part.origin(), part.size());
    return std::make_shared<SpriteFrame>(frame->name, frame->texture, rect, Vec2(), part.size());
}

void loadAtlas(std::string_view plistName) {
    if (const Atlas* atlas = library().atlas(plistName)) {
        library().texture(*atlas)->prepare();
    } else {
        Log::missing("atlas", plistName);
    }
    // Prepared even when the common atlas is missing.
    if (const Atlas* translation = library().translationOf(plistName)) library().texture(*translation)->prepare();
}

Held holdAtlas(std::string_view plistName) {
    loadAtlas(plistName);
    // Owning the textures raises their counts above what the cache accounts for, and that is what
    // stops releaseIfUnheld(). A missing atlas gives an empty list, not null.
    auto textures = std::make_shared<std::vector<std::shared_ptr<Texture>>>();
    for (const Atlas* atlas : {library().atlas(plistName), library().translationOf(plistName)}) {
        if (atlas) textures->push_back(library().texture(*atlas));
    }
    return textures;
}

void unloadAtlas(std::string_view plistName) {
    if (const Atlas* atlas = library().atlas(plistName)) library().unload(*atlas);
    // Reaches only the language chosen now, while purgeUnused() goes through them all.
    if (const Atlas* translation = library().translationOf(plistName)) library().unload(*translation);
}

bool atlasExists(std::string_view plistName) {
    return library().atlas(plistName) != nullptr;
}

std::vector<std::string> framesOf(std::string_view plistName) {
    const Atlas* atlas = library().atlas(plistName);
    return atlas ? atlas->frameNames : std::vector<std::string>();
}

void purgeUnused() {
    library().purgeUnused();
}

void setBudget(size_t bytes) {
    library().budget = bytes;
    // Applies a smaller budget at once instead of after the next frame.
    keepWithinBudget();
}

size_t budget() {
    return library().budget;
}

void keepWithinBudget() {
    library().keepWithin(library().budget);
}

void setLanguage(std::string_view language) {
    library().setLanguage(language);
}

void reloadTextures() {
    Texture::surfaceChanged(true);
}

void setDefaultFormat(PixelFormat format) {
    library().defaultFormat = format;
    applyFormat();
}

void setMemoryIsScarce(bool scarce) {
    library().memoryIsScarce = scarce;
    applyFormat();
}

}  // namespace engine::Pictures
