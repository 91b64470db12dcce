#pragma once

#include <fmt/core.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

// A text file of key=value lines: "sys.conf" or a language file. "//" starts a comment and "\n" a new line.
// Load on the engine thread before others start; reading is then safe on any thread.
class Conf {
public:
    // The one instance for a file name, empty until it is loaded.
    static Conf* getInstance(const std::string& fileName);
    // Loads a language file and makes it the one that language() and tr() read.
    static Conf* loadLanguage(const std::string& fileName);
    static const Conf& language();

    explicit Conf(std::string fileName = {}) : m_fileName(std::move(fileName)) {}

    // Both add to what is already there.
    void load();
    void parse(std::string_view text);

    bool has(std::string_view key) const { return m_properties.contains(key); }
    const std::map<std::string, std::string, std::less<>>& properties() const { return m_properties; }

    // The language file reports an absent key as missing content, unless the caller gives a fallback.
    std::string getProp(std::string_view key) const;
    std::string getProp(std::string_view key, std::string_view fallback) const;
    // An absent number is 0 and is never reported.
    int getPropInt(std::string_view key, std::string_view fallback = {}) const;
    // A number that the file must give: an absent one is 0, and reported as getProp(key) reports it.
    int getPropNumber(std::string_view key) const;

    // Puts the arguments (texts or numbers) in place of "#value1#", "#value2#"..., once each plural form is chosen.
    template <class... Args>
    std::string getPropf(std::string_view key, const Args&... args) const {
        return fill(getProp(key), {fmt::format("{}", args)...});
    }
    static std::string fill(std::string text, const std::vector<std::string>& arguments);
    // A plural form, "{#value2#|star|stars}", reads its first form where argument 2 is the number 1 and its second
    // otherwise, an argument not given included. Either form may hold placeholders; a form holds no "{", "|" or "}".
    static std::string withForms(std::string_view text, const std::vector<std::string>& arguments);

private:
    std::string m_fileName;
    std::map<std::string, std::string, std::less<>> m_properties;
    bool m_reportsMissing = false;
};

// A visible text in the player's language: tr("shop.title"), tr("need.level", name, 5).
template <class... Args>
std::string tr(std::string_view key, const Args&... args) {
    return Conf::language().getPropf(key, args...);
}
