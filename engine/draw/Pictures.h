#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

class Texture;

// A picture: a rectangle of a texture, trimmed out of a larger canvas. Frames are shared, so a change to one shows in
// the sprites that are given it afterwards.
struct SpriteFrame {
    std::string name;
    std::shared_ptr<Texture> texture;
    Rect rect;          // in the texture, in points, y down
    Vec2 offset;        // of the rectangle's centre from the canvas's
    Size originalSize;  // of the canvas
};
using FramePtr = std::shared_ptr<SpriteFrame>;

enum class PixelFormat { Rgba8888, Rgba4444 };

// Every picture by name, whether a frame of an atlas (loaded or not) or a file of its own.
// Unloading and purging never disturb a sprite that shows the picture.
//
// A picture that carries words has a version in each other language: the atlas "<name>.<language>.plist" beside
// "<name>.plist" holds those frames under the same names. While its language is chosen, they are found in place of
// the common ones, and loading or unloading the common atlas does the same to it.
namespace Pictures {

// Null when there is none; get() also reports that as missing content.
FramePtr find(std::string_view name);
FramePtr get(std::string_view name);
bool exists(std::string_view name);
// A part of a picture, as a new untrimmed frame; `part` counts from the top left of the trimmed rectangle.
FramePtr cut(const FramePtr& frame, Rect part);

// Loading only prepares the texture ahead of its first drawing. An atlas that does not exist is missing content.
void loadAtlas(std::string_view plistName);
void unloadAtlas(std::string_view plistName);
// Loads it, and keeps its textures from the budget's freeing while the result lives, as for the pictures of a screen
// that shows them only now and then. Unloading frees them once the result is gone.
using Held = std::shared_ptr<const void>;
[[nodiscard]] Held holdAtlas(std::string_view plistName);
bool atlasExists(std::string_view plistName);
// The names of an atlas's frames, sorted.
std::vector<std::string> framesOf(std::string_view plistName);
// Frees the textures that no sprite shows.
void purgeUnused();
// Once the pictures on the surface pass the budget, in bytes, those that nothing holds (no sprite, animation, label or
// frame kept by the game) are freed, least recently drawn first, until they are within it again; a picture drawn in
// the last two seconds is kept, as what is about to be shown may be prepared but not yet placed. A freed picture is
// decoded again when next shown.
void setBudget(size_t bytes);
size_t budget();
// After each frame drawn.
void keepWithinBudget();
// "en", or empty for the common pictures. A sprite made before keeps the picture that it was given.
void setLanguage(std::string_view language);

// After the drawing surface was lost: every texture is uploaded again when next drawn.
void reloadTextures();

// For textures uploaded from now on. The 16-bit format is used only where the host says that memory is scarce.
void setDefaultFormat(PixelFormat format);
void setMemoryIsScarce(bool scarce);

}  // namespace Pictures

}  // namespace engine
