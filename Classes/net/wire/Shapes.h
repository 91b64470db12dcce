#pragma once

#include <vector>

#include "net/wire/Fields.h"
#include "net/wire/MessageIds.h"

// Bodies that many messages share.
namespace wire {

template <auto Id>
struct Empty {
    static constexpr auto kId = Id;
    void fields(auto&) {}
};

// Names one building, hero, town or report by its server id.
template <auto Id>
struct ByUid {
    static constexpr auto kId = Id;
    uint64_t uid = 0;
    void fields(auto& io) { io(uid); }
};

template <auto Id, class Value>
struct One {
    static constexpr auto kId = Id;
    Value value{};
    void fields(auto& io) { io(value); }
};

template <auto Id, class Item>
struct Many {
    static constexpr auto kId = Id;
    std::vector<Item> items;
    void fields(auto& io) { io(items); }
};

}  // namespace wire
