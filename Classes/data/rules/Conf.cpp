/*
 * Reads key=value files into Conf objects and fills their texts with arguments. getInstance keeps
 * one object per file name; loadLanguage loads one and publishes it through currentLanguage, from
 * which language() serves tr(). A text is looked up first, then withForms chooses its plural
 * forms, and fill puts the arguments in last.
 */
#include "data/rules/Conf.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <optional>

#include "data/rules/Parse.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace {

std::atomic<const Conf*> currentLanguage;

// Here "\\n" is a backslash followed by n, as typed in the file, not a real line break.
std::string withLineBreaks(std::string_view value) {
    std::string text;
    for (const auto line : Parse::split(value, "\\n")) text.append(line).push_back('\n');
    // Each piece got a line break, so the last one is surplus. The check matters because pop_back
    // on an empty string is undefined.
    if (!text.empty()) text.pop_back();
    return text;
}

// A plural form at the start of a text, "{#value2#|star|stars}": the argument that chooses, and its two forms.
struct PluralForm {
    int argument;
    std::string_view one, other;
    // Counts from "{" through "}", so withForms can skip the whole form.
    size_t length;
};

std::optional<PluralForm> pluralFormAt(std::string_view text) {
    constexpr std::string_view kOpening = "{#value";
    if (!text.starts_with(kOpening)) return std::nullopt;
    const size_t digits = text.find_first_not_of("0123456789", kOpening.size());
    // Argument numbers start at 1, so a missing number or a leading 0 makes this no plural form.
    if (digits == std::string_view::npos || digits == kOpening.size() || text[kOpening.size()] == '0' ||
        !text.substr(digits).starts_with("#|"))
        return std::nullopt;
    const size_t end = text.find('}', digits);
    if (end == std::string_view::npos) return std::nullopt;
    // For "{#value2#|star|stars}", digits is 8 and end is 20, which leaves the 10 characters
    // "star|stars" and a length of 21.
    const std::string_view forms = text.substr(digits + 2, end - digits - 2);
    if (std::ranges::count(forms, '|') != 1 || forms.find('{') != std::string_view::npos) return std::nullopt;
    const size_t bar = forms.find('|');
    return PluralForm{.argument = Parse::toInt(text.substr(kOpening.size(), digits - kOpening.size())),
                      .one = forms.substr(0, bar),
                      .other = forms.substr(bar + 1),
                      .length = end + 1};
}

}  // namespace

Conf* Conf::getInstance(const std::string& fileName) {
    static std::mutex lock;
    static std::map<std::string, Conf> instances;
    const std::scoped_lock guard(lock);
    // A map never moves its elements, so the pointer stays good as other files are added. The lock
    // covers this lookup only, not later use of the Conf.
    return &instances.try_emplace(fileName, fileName).first->second;
}

Conf* Conf::loadLanguage(const std::string& fileName) {
    Conf* language = getInstance(fileName);
    language->load();
    language->m_reportsMissing = true;
    // Set after loading, so language() cannot hand out a language that is being loaded for the
    // first time.
    currentLanguage = language;
    return language;
}

const Conf& Conf::language() {
    // Stands in until a language is loaded: its texts are empty and it reports nothing missing.
    static const Conf kNone;
    const Conf* language = currentLanguage;
    return language ? *language : kNone;
}

void Conf::load() {
    // A file that cannot be read counts as empty text and leaves the present properties as they
    // are.
    parse(engine::Files::readResource(m_fileName).value_or(""));
}

void Conf::parse(std::string_view text) {
    for (auto line : Parse::split(Parse::trim(text), "\n")) {
        line = Parse::trim(line);
        // Cuts at the first "//" anywhere in the line, so a value cannot contain one.
        line = line.substr(0, line.find("//"));
        // A line "key=" loses its sign and is then skipped, so the key stays absent rather than
        // empty.
        if (line.ends_with('=')) line.remove_suffix(1);
        const size_t equals = line.find('=');
        if (equals == std::string_view::npos) continue;
        // The first "=" ends the key and later ones belong to the value. A repeated key takes the
        // last value.
        m_properties[std::string(line.substr(0, equals))] = withLineBreaks(line.substr(equals + 1));
    }
}

std::string Conf::getProp(std::string_view key) const {
    if (m_reportsMissing && !has(key)) engine::Log::missing("text", key);
    return getProp(key, {});
}

std::string Conf::getProp(std::string_view key, std::string_view fallback) const {
    const auto found = m_properties.find(key);
    return found == m_properties.end() ? std::string(fallback) : found->second;
}

int Conf::getPropInt(std::string_view key, std::string_view fallback) const {
    // The getProp with a fallback never reports, even when the fallback is empty.
    return Parse::toInt(getProp(key, fallback));
}

int Conf::getPropNumber(std::string_view key) const {
    return Parse::toInt(getProp(key));
}

std::string Conf::withForms(std::string_view text, const std::vector<std::string>& arguments) {
    std::string chosen;
    for (size_t at = text.find('{'); at != std::string_view::npos; at = text.find('{')) {
        chosen.append(text.substr(0, at));
        text.remove_prefix(at);
        const std::optional<PluralForm> form = pluralFormAt(text);
        if (!form) {
            // A brace that opens no plural form is copied as ordinary text. Removing it also moves
            // the search on; otherwise the loop would find it for ever.
            chosen.push_back(text.front());
            text.remove_prefix(1);
            continue;
        }
        // The bounds come first, as the number is the text's own and may name an argument that was
        // not given. The comparison is by text, so "1.0" takes the second form.
        const bool one = form->argument >= 1 && static_cast<size_t>(form->argument) <= arguments.size() &&
                         arguments[form->argument - 1] == "1";
        chosen.append(one ? form->one : form->other);
        text.remove_prefix(form->length);
    }
    return chosen.append(text);
}

std::string Conf::fill(std::string text, const std::vector<std::string>& arguments) {
    // Forms go first, so placeholders in the chosen one are still filled and braces inside an
    // argument are not taken for a form.
    text = withForms(text, arguments);
    if (text.empty()) return text;
    const size_t placeholders = Parse::split(text, "#value").size() - 1;
    for (size_t i = 0; i < std::min(placeholders, arguments.size()); ++i) {
        const std::string placeholder = fmt::format("#value{}#", i + 1);
        const size_t at = text.find(placeholder);
        if (at != std::string::npos) text.replace(at, placeholder.size(), arguments[i]);
    }
    return text;
}
