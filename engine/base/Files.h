#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The shipped resources and the writable directory. A resource is known by its file name alone, whichever folder of
// Resources/ holds it. Set the two directories before other threads start; the rest is safe on any thread.
namespace engine::Files {

void setResourceDir(const std::filesystem::path& directory);
const std::filesystem::path& resourceDir();
void setWritableDir(const std::filesystem::path& directory);
const std::filesystem::path& writableDir();

// Where a resource lies, or an empty path. Folders in the name are ignored; an absolute path stands for itself.
std::filesystem::path findResource(std::string_view name);
// All resources with an extension such as ".plist", in name order.
std::vector<std::filesystem::path> listResources(std::string_view extension);

// A file's bytes, or nothing when it cannot be read.
std::optional<std::string> read(const std::filesystem::path& path);
std::optional<std::string> readResource(std::string_view name);
// Replaces a file so that a crash leaves either the old content or the new.
[[nodiscard]] bool writeAtomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace engine::Files
