#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "server/store/Archive.h"

// Structs with STORED_FIELDS as JSON text. Text that is not JSON, or holds a value of the wrong kind, throws.
namespace server::Json {

std::string write(const std::function<void(Archive&)>& describe);
void read(std::string_view text, const std::function<void(Archive&)>& describe);
// Applies a merge patch (RFC 7386) when `patch` is an object, a list of operations (RFC 6902) when it is an array.
std::string patched(std::string_view text, std::string_view patch);
// Whether bytes are valid UTF-8, which a document keeps unchanged; other bytes it replaces.
bool isText(const std::string& bytes);

template <class T>
std::string from(T& stored) {
    return write([&](Archive& archive) { stored.describe(archive); });
}

template <class T>
T to(std::string_view text) {
    T stored;
    read(text, [&](Archive& archive) { stored.describe(archive); });
    return stored;
}

}  // namespace server::Json
