#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "engine/draw/Image.h"

namespace engine::Png {

// Reads the PNG files that the game's art is made of (8-bit colour, grey or palette, not interlaced) several times
// faster than a general decoder, whose time a panel's first opening waits for. Nothing, for a file that is damaged or
// of another kind, so that the caller can try a general decoder. Any bytes are safe; safe on any thread.
std::optional<Image> read(std::span<const uint8_t> file, Alpha alpha);

}  // namespace engine::Png
