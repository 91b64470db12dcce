/*
 * Finds shipped resources by bare file name through an index, and reads or replaces whole files.
 * The first lookup walks the resource directory to fill the index, and later ones only search the
 * map. Changing the resource directory empties the index, so the next lookup walks again.
 */
#include "engine/base/Files.h"

#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

#include "engine/base/Immortal.h"

namespace engine::Files {
namespace {

namespace fs = std::filesystem;

struct State {
    fs::path resourceDir = WT_RESOURCE_DIR;
    fs::path writableDir;
    std::mutex indexMutex;
    // Sorted, which gives listResources() its name order; std::less<> lets a string_view be looked
    // up without building a string.
    std::map<std::string, fs::path, std::less<>> index;
};

State& state() {
    return immortal<State>();
}

const auto& resourceIndex() {
    // Covers the filling only: callers read the returned map after the lock is gone, which relies
    // on the map staying unchanged once filled.
    const std::lock_guard lock(state().indexMutex);
    // Empty counts as not yet built, so a directory without files is walked at each lookup.
    if (state().index.empty()) {
        std::error_code error;
        for (const auto& entry : fs::recursive_directory_iterator(state().resourceDir, error)) {
            // When two folders hold the same file name, emplace keeps the one met first, and the
            // walk has no promised order.
            if (entry.is_regular_file()) state().index.emplace(entry.path().filename(), entry.path());
        }
    }
    return state().index;
}

}  // namespace

void setResourceDir(const fs::path& directory) {
    state().resourceDir = directory;
    state().index.clear();
}

const fs::path& resourceDir() {
    return state().resourceDir;
}

void setWritableDir(const fs::path& directory) {
    state().writableDir = directory;
}

const fs::path& writableDir() {
    return state().writableDir;
}

fs::path findResource(std::string_view name) {
    if (name.starts_with('/')) {
        std::error_code error;
        return fs::is_regular_file(name, error) ? fs::path(name) : fs::path();
    }
    const auto& index = resourceIndex();
    // Without a slash rfind answers npos, and npos + 1 wraps to 0, which keeps the whole name;
    // "a/b.png" becomes "b.png".
    const auto found = index.find(name.substr(name.rfind('/') + 1));
    return found == index.end() ? fs::path() : found->second;
}

std::vector<fs::path> listResources(std::string_view extension) {
    std::vector<fs::path> paths;
    for (const auto& [name, path] : resourceIndex()) {
        if (name.ends_with(extension)) paths.push_back(path);
    }
    return paths;
}

std::optional<std::string> read(const fs::path& path) {
    std::error_code error;
    if (!fs::is_regular_file(path, error)) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

std::optional<std::string> readResource(std::string_view name) {
    // An unknown name gives an empty path, which is no regular file, so read() answers nothing.
    return read(findResource(name));
}

bool writeAtomically(const fs::path& path, std::string_view bytes) {
    // Beside the target, hence in the same directory, so that a rename can replace the target in
    // one step.
    const fs::path temporary = path.string() + ".part";
    std::ofstream file(temporary, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the last bytes, so a failed write shows in the stream's state before the
    // rename is tried.
    file.close();
    std::error_code error;
    if (file) fs::rename(temporary, path, error);
    if (file && !error) return true;
    fs::remove(temporary, error);
    return false;
}

}  // namespace engine::Files
