// Writes a first corpus for each fuzzer into the folder given, a folder for each: the veteran's real state replies, a
// body of zeros for each request and real logins, battle records, the shipped tables, texts and property lists, and
// pictures.
// Each file starts with the byte or bytes that its fuzzer reads first.
#include <fmt/core.h>

#include <algorithm>
#include <filesystem>

#include "../HandledReplies.h"
#include "../SeededWorld.h"
#include "data/rules/BattleRecord.h"
#include "net/wire/Requests.h"

namespace {

namespace fs = std::filesystem;
using namespace server;

class Corpus {
public:
    // What the folder held before goes, finds of earlier short runs included.
    explicit Corpus(fs::path folder) : m_folder(std::move(folder)) {
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
    }

    void add(std::string_view bytes) {
        if (!engine::Files::writeAtomically(m_folder / fmt::format("seed{:04}", m_count++), bytes)) {
            throw std::runtime_error("cannot write to " + m_folder.string());
        }
    }

private:
    fs::path m_folder;
    int m_count = 0;
};

std::string choice(size_t index) {
    return std::string(1, static_cast<char>(index));
}

void writeReplies(SeededWorld& seeded, Corpus corpus) {
    const std::vector<Reply> ids = handledReplies();
    constexpr char kNoError = 0;
    seeded.world.transact([&] {
        Player& veteran = seeded.world.edit(seeded.playerId());
        for (const auto& [id, describe] : seeded.features.states) {
            const auto found = std::ranges::find(ids, id);
            if (found == ids.end()) continue;
            for (const Message& message : describe(seeded.world, veteran))
                corpus.add(choice(found - ids.begin()) + kNoError + message.getBody());
        }
    });
}

void writeRequests(SeededWorld& seeded, Corpus corpus) {
    const std::string zeros(48, '\0');
    constexpr char kNoId = 0, kABuilding = 100, kAHero = static_cast<char>(220);
    size_t index = 0;
    for (; index < seeded.features.requests.size(); ++index) {
        for (const char id : {kNoId, kABuilding, kAHero}) corpus.add(choice(index) + id + zeros);
    }
    for (const char* account : {"veteran", "newcomer"}) {
        for (const int relogin : {0, 1}) {
            corpus.add(choice(index) + wire::encode(request::Login{.account = account, .relogin = relogin}).getBody());
        }
    }
    for (size_t web = 0; web < seeded.features.web.size(); ++web) {
        corpus.add(choice(++index) + "vrl_const.csv\nsid=local:veteran\naccount=veteran\nlevel=3\nsign=00");
    }
}

void writeRecords(Corpus corpus) {
    const std::string record =
        "4294967297:a1;25030:7;#5,1,12,25001,9,-40,63,3,2,1;900,3,4294967297,11000,0;1200,4;#a1,12;12,3,4,a1;@12,3,5,7;"
        "@";
    corpus.add(record);
    corpus.add(BattleRecord::pack(record));
}

void writeTables(Corpus corpus) {
    namespace Files = engine::Files;
    const auto tables = Files::listResources(".csv");
    for (size_t index = 0; index < tables.size(); ++index) {
        const std::string shipped = Files::read(tables[index]).value();
        corpus.add(choice(index) + shipped.substr(shipped.find('\n') + 1));
    }
    for (const char* file :
         {"AppConfig.plist", "Shop-Property.plist", "Shop_Detail_Property.plist", "BeginnerGuiderConfig.plist"}) {
        corpus.add(choice(0) + Files::readResource(file).value_or(""));
    }
    for (const auto& conf : Files::listResources(".conf")) corpus.add(choice(0) + Files::read(conf).value());
    corpus.add(choice(0) + R"(<settings><setting key="local" value="2"/></settings>)");
}

// Each shipped picture's chunks after its header, and a few headers of each kind over rows of zeros.
void writePictures(Corpus corpus) {
    constexpr size_t kSignatureAndHeader = 8 + 25;
    constexpr size_t kPicturesTaken = 8;
    const auto pictures = engine::Files::listResources(".png");
    for (size_t index = 0; index < std::min(pictures.size(), kPicturesTaken); ++index) {
        const std::string file = engine::Files::read(pictures[index]).value();
        if (file.size() > kSignatureAndHeader) corpus.add("\x01\x07\x3f\x3f" + file.substr(kSignatureAndHeader));
    }
    for (char kind = 0; kind < 8; ++kind) corpus.add(std::string{'\0', kind, 7, 7} + std::string(64, '\0'));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        fmt::print(stderr, "usage: {} FOLDER\n", argv[0]);
        return 2;
    }
    const fs::path folder = argv[1];
    SeededWorld seeded;
    writeReplies(seeded, Corpus(folder / "Replies"));
    writeRequests(seeded, Corpus(folder / "Requests"));
    writeRecords(Corpus(folder / "Record"));
    writeTables(Corpus(folder / "Tables"));
    writePictures(Corpus(folder / "Pictures"));
    return 0;
}
