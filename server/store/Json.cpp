/*
 * Turns described structs into JSON text and back, with nlohmann::json as the document in between.
 * Json::write and Json::read each set up an archive over a document and hand it to the caller's
 * description, which walks the members by entering and leaving them. The archive keeps the path to
 * the current value, so every successful enter needs its leave. Patching works on the parsed
 * documents alone, without any struct.
 */
#include "server/store/Json.h"

#include <nlohmann/json.hpp>

namespace server {
namespace {

using nlohmann::json;

class JsonArchive : public Archive {
public:
    JsonArchive(json& root, bool reading) : Archive(reading), m_reading(reading), m_path{&root} {}

private:
    json& here() const { return *m_path.back(); }

    bool enterMember(const std::string& name) override {
        // The check matters only for reading, where absent members must be reported; when writing,
        // the subscript below creates the member.
        if (m_reading && !here().contains(name)) return false;
        m_path.push_back(&here()[name]);
        return true;
    }

    void enterElement(size_t index) override { m_path.push_back(&here()[index]); }
    void leave() override { m_path.pop_back(); }
    size_t elementCount() const override { return here().size(); }

    std::vector<std::string> memberNames() const override {
        std::vector<std::string> names;
        for (const auto& member : here().items()) names.push_back(member.key());
        return names;
    }

    void number(int64_t& value) override { exchange(value); }
    void flag(bool& value) override { exchange(value); }
    void text(std::string& value) override { exchange(value); }

    template <class T>
    void exchange(T& value) {
        if (m_reading) {
            here().get_to(value);
        } else {
            here() = value;
        }
    }

    // Kept here as well, since the flag in Archive is private to it.
    const bool m_reading;
    // Raw pointers into the document. They hold because a container grows only after the path has
    // left its earlier elements.
    std::vector<json*> m_path;
};

// Texts come from the network, and need not be valid UTF-8.
std::string dump(const json& document) {
    return document.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace

std::vector<std::string> Archive::splitNames(std::string_view list) {
    std::vector<std::string> names(1);
    // The text of the macro's arguments, such as "day, byCode", gives "day" and "byCode", in the
    // order in which the values are passed.
    for (const char letter : list) {
        if (letter == ',') {
            names.emplace_back();
        } else if (letter != ' ') {
            names.back() += letter;
        }
    }
    return names;
}

std::string Json::write(const std::function<void(Archive&)>& describe) {
    // Starts as an object so that a struct with nothing to store gives {} and not null.
    json document = json::object();
    JsonArchive archive(document, false);
    describe(archive);
    return dump(document);
}

void Json::read(std::string_view text, const std::function<void(Archive&)>& describe) {
    json document = json::parse(text);
    JsonArchive archive(document, true);
    describe(archive);
}

bool Json::isText(const std::string& bytes) {
    // Invalid bytes come back from dump() as replacement characters, so the round trip no longer
    // equals the input.
    return json::parse(dump(bytes)) == bytes;
}

std::string Json::patched(std::string_view text, std::string_view patch) {
    json document = json::parse(text);
    const json changes = json::parse(patch);
    if (changes.is_array()) return dump(document.patch(changes));
    document.merge_patch(changes);
    return dump(document);
}

}  // namespace server
