// The readers of tables, texts and property lists. The first byte picks the table, which keeps its real first lines.
#include "Sandbox.h"
#include "data/rules/Conf.h"
#include "data/tables/Infos.h"
#include "engine/services/Plist.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    using namespace engine;
    static const Sandbox sandbox;
    static const auto tables = Files::listResources(".csv");
    if (size == 0) return 0;
    const std::string text(data + 1, size - 1);

    Conf conf;
    conf.parse(text);
    for (const auto& [key, value] : conf.properties()) conf.getPropf(key, conf.getPropInt(key), value);
    Plist::parse("<plist>" + text + "</plist>").toRect();

    // Marking every table as downloaded leaves all the others missing, and the load quick.
    std::set<std::string> names;
    for (const auto& table : tables) names.insert(table.filename());
    const auto& table = tables[static_cast<unsigned char>(data[0]) % tables.size()];
    const std::string shipped = Files::read(table).value();
    const auto damaged = Files::writableDir() / table.filename();
    if (!Files::writeAtomically(damaged, shipped.substr(0, shipped.find('\n') + 1) + text)) std::abort();
    infos().load(names);
    std::filesystem::remove(damaged);
    return 0;
}
