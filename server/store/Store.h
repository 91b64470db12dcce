#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace server {

// The server's database: documents of bytes, each known by a kind ("player", "battle"...) and a number.
// It holds the directory's lock while it lives. Every failure throws std::runtime_error. One thread only.
class Store {
public:
    explicit Store(const std::filesystem::path& directory);

    void begin();
    // Once this returns, the changes survive the death of the process.
    void commit();
    void rollback();

    std::optional<std::string> get(std::string_view kind, int64_t id);
    // All documents of a kind, in the order of their numbers.
    std::vector<std::string> all(std::string_view kind);
    void put(std::string_view kind, int64_t id, std::string_view bytes);
    // Stores a document under a number that its kind has never had, and returns that number.
    int64_t add(std::string_view kind, std::string_view bytes);
    void erase(std::string_view kind, int64_t id);
    // For whoever finds a document unreadable: throws the message for a damaged database.
    [[noreturn]] void reportDamage();

private:
    void keepJournalOnClose(bool keep);
    void execute(const char* sql);
    void prepareSchema();

    struct Closer {
        void operator()(sqlite3* database) const;
    };
    std::unique_ptr<sqlite3, Closer> m_database;
};

}  // namespace server
