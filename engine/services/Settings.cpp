/*
 * Keeps settings as text in one mutex-guarded map, mirrored in an XML file. The typed functions
 * convert to and from strings and end up in `Store::get` or `Store::set`, both of which load the
 * file first if needed. A change rewrites the whole file before `set` returns.
 */
#include "engine/services/Settings.h"

#include <charconv>
#include <pugixml.hpp>
#include <sstream>
#include <utility>

#include "engine/base/Files.h"
#include "engine/base/Immortal.h"
#include "engine/base/Log.h"

namespace engine::Settings {
namespace {

class Store {
public:
    std::optional<std::string> get(std::string_view key) {
        const std::lock_guard lock(m_mutex);
        loadOnce();
        const auto found = m_values.find(key);
        return found == m_values.end() ? std::nullopt : std::optional(found->second);
    }

    void set(std::string_view key, std::string_view value) {
        std::unique_lock lock(m_mutex);
        loadOnce();
        const auto [entry, isNew] = m_values.try_emplace(std::string(key));
        // The old value is swapped out and compared, so setting an equal value writes nothing.
        // `isNew` matters for an empty value: a fresh entry is already empty and would otherwise
        // pass for unchanged.
        if ((std::exchange(entry->second, value) == value && !isNew) || save()) return;
        // Copied under the lock, as another thread may replace the handler once it is released.
        const auto handler = m_onWriteFailed;
        // The handler may well read the settings.
        lock.unlock();
        if (handler) handler();
    }

    void setWriteFailureHandler(std::function<void()> handler) {
        const std::lock_guard lock(m_mutex);
        m_onWriteFailed = std::move(handler);
    }

    void forget() {
        const std::lock_guard lock(m_mutex);
        // An empty path matches no file, so the next access loads again.
        m_file.clear();
    }

private:
    void loadOnce() {
        const auto file = Files::writableDir() / "settings.xml";
        // The path is worked out at each access, so a change of the writable directory also causes
        // a load. It is stored before reading, so a missing or damaged file isn't tried again at
        // every access.
        if (std::exchange(m_file, file) == file) return;
        // Cleared before the load, so that a file that can't be read leaves no old values behind.
        m_values.clear();
        pugi::xml_document document;
        if (!document.load_file(file.c_str())) return;
        for (const pugi::xml_node entry : document.child("settings")) {
            m_values[entry.attribute("key").value()] = entry.attribute("value").value();
        }
    }

    // False when the file could not be replaced.
    bool save() const {
        // Without a writable directory the settings live in memory only. This counts as success,
        // so the failure handler isn't called.
        if (Files::writableDir().empty()) return true;
        pugi::xml_document document;
        pugi::xml_node root = document.append_child("settings");
        for (const auto& [key, value] : m_values) {
            pugi::xml_node entry = root.append_child("setting");
            entry.append_attribute("key") = key.c_str();
            entry.append_attribute("value") = value.c_str();
        }
        std::ostringstream xml;
        document.save(xml);
        if (Files::writeAtomically(m_file, xml.str())) return true;
        Log::write("could not write {}", m_file.string());
        return false;
    }

    std::mutex m_mutex;
    std::filesystem::path m_file;
    // `std::less<>` lets `find` take a `string_view` without building a string.
    std::map<std::string, std::string, std::less<>> m_values;
    std::function<void()> m_onWriteFailed;
};

}  // namespace

int getInt(std::string_view key, int fallback) {
    const std::string text = getString(key);
    // `from_chars` writes to `fallback` only on success, so an absent key, "abc" or a number too
    // large for an int returns it unchanged. "12abc" gives 12.
    std::from_chars(text.data(), text.data() + text.size(), fallback);
    return fallback;
}

bool getBool(std::string_view key, bool fallback) {
    return getInt(key, fallback) != 0;
}

std::string getString(std::string_view key, std::string_view fallback) {
    return immortal<Store>().get(key).value_or(std::string(fallback));
}

bool has(std::string_view key) {
    return immortal<Store>().get(key).has_value();
}

void setInt(std::string_view key, int value) {
    setString(key, std::to_string(value));
}

void setBool(std::string_view key, bool value) {
    setInt(key, value);
}

void setString(std::string_view key, std::string_view value) {
    immortal<Store>().set(key, value);
}

void reload() {
    immortal<Store>().forget();
}

void setWriteFailureHandler(std::function<void()> handler) {
    immortal<Store>().setWriteFailureHandler(std::move(handler));
}

}  // namespace engine::Settings
