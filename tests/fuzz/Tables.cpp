// The readers of what the game loads from files: the tables, the key=value files ("sys.conf" and the language files,
// with their placeholders and font markup), the property lists and the settings store. The first byte picks the table,
// which keeps its real first lines.
#include "Sandbox.h"
#include "data/rules/Conf.h"
#include "data/tables/Infos.h"
#include "engine/services/Plist.h"
#include "engine/services/Settings.h"
#include "pub/RichText.h"

namespace {

using namespace engine;

void readEverything(const Plist& value) {
    value.text();
    value.toInt();
    value.toFloat();
    value.toBool();
    value.toVec2();
    value.toRect();
    for (const Plist& item : value.items()) readEverything(item);
}

void readAsConf(const std::string& text) {
    constexpr int kFontSize = 20;
    Conf conf;
    conf.parse(text);
    for (const auto& [key, value] : conf.properties()) {
        conf.getPropf(key, conf.getPropInt(key), value);
        RichText::htmlColorLabels(value, "", kFontSize);
    }
    RichText::htmlColorLabels(text, "", kFontSize);
}

void readAsSettings(const std::string& text) {
    if (!Files::writeAtomically(Files::writableDir() / "settings.xml", text)) std::abort();
    Settings::reload();
    Settings::getInt("local", 1);
    Settings::setString("local", Settings::getString("local") + "1");
}

void readAsTable(unsigned char choice, const std::string& text) {
    static const auto tables = Files::listResources(".csv");
    // Marking every table as downloaded leaves all the others missing, and the load quick.
    std::set<std::string> names;
    for (const auto& table : tables) names.insert(table.filename());
    const auto& table = tables[choice % tables.size()];
    const std::string shipped = Files::read(table).value();
    const auto damaged = Files::writableDir() / table.filename();
    if (!Files::writeAtomically(damaged, shipped.substr(0, shipped.find('\n') + 1) + text)) std::abort();
    infos().load(names);
    std::filesystem::remove(damaged);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    static const Sandbox sandbox;
    if (size == 0) return 0;
    const std::string text(data + 1, size - 1);
    readAsConf(text);
    readEverything(Plist::parse(text));
    readEverything(Plist::parse("<plist>" + text + "</plist>"));
    readAsSettings(text);
    readAsTable(static_cast<unsigned char>(data[0]), text);
    Object::collectUnused();
    return 0;
}
