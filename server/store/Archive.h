#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// Lists the members of a struct that are kept in its stored document, under their own names. A member may be a whole
// number, bool, enum, std::string, another such struct, a std::vector of these or a std::map from int to these.
// Zero and empty values are left out of the document, and what a document lacks is read as zero or empty.
#define STORED_FIELDS(...)                                                      \
    void describe(::server::Archive& archive) {                                 \
        static const auto kNames = ::server::Archive::splitNames(#__VA_ARGS__); \
        archive.fields(kNames, __VA_ARGS__);                                    \
    }

namespace server {

// A cursor in a document, either reading it or writing it: one description of a struct serves both directions.
class Archive {
public:
    virtual ~Archive() = default;

    static std::vector<std::string> splitNames(std::string_view list);

    template <class... Fields>
    void fields(const std::vector<std::string>& names, Fields&... values) {
        const std::string* name = names.data();
        (field(*name++, values), ...);
    }

protected:
    explicit Archive(bool reading) : m_reading(reading) {}

    // Moves to a member of the current object; false when a document being read lacks it.
    virtual bool enterMember(const std::string& name) = 0;
    virtual void enterElement(size_t index) = 0;
    virtual void leave() = 0;
    virtual size_t elementCount() const = 0;
    virtual std::vector<std::string> memberNames() const = 0;
    virtual void number(int64_t& value) = 0;
    virtual void flag(bool& value) = 0;
    virtual void text(std::string& value) = 0;

private:
    template <class T>
    void field(const std::string& name, T& member) {
        if constexpr (std::is_scalar_v<T>) {
            if (!m_reading && member == T{}) return;
        } else if constexpr (requires { member.empty(); }) {
            if (!m_reading && member.empty()) return;
        }
        if (!enterMember(name)) {
            member = T{};
            return;
        }
        value(member);
        leave();
    }

    void value(bool& member) { flag(member); }
    void value(std::string& member) { text(member); }

    template <class T>
    void value(T& member) {
        if constexpr (std::is_scalar_v<T>) {
            static_assert(!std::is_floating_point_v<T>, "store whole numbers");
            auto wide = static_cast<int64_t>(member);
            number(wide);
            member = static_cast<T>(wide);
        } else {
            member.describe(*this);
        }
    }

    template <class T>
    void value(std::vector<T>& list) {
        if (m_reading) list.assign(elementCount(), T{});
        for (size_t i = 0, count = list.size(); i < count; ++i) {
            enterElement(i);
            value(list[i]);
            leave();
        }
    }

    template <class T>
    void value(std::map<int, T>& map) {
        if (m_reading) {
            map.clear();
            for (const std::string& name : memberNames()) map[std::stoi(name)];
        }
        for (auto& [key, element] : map) {
            enterMember(std::to_string(key));
            value(element);
            leave();
        }
    }

    const bool m_reading;
};

}  // namespace server
