#pragma once

#include <cstdint>

// A record states its wire form once, for reading and writing alike:
//
//     void fields(auto& io) { io(uid, code, wire::u16(mode), name, heroes); }
//
// An integer takes its own width, a string is a protocol text, and a vector or map is a u16 count followed by its
// elements (key, then value). The helpers below cover the rest. Codec.h supplies the two kinds of `io`.
namespace wire {

template <class OnWire, class Field>
struct As {
    Field& field;
    void fields(auto& io) { io.template converted<OnWire>(field); }
};

// A field that is wider in memory than on the wire.
template <class Field>
As<uint16_t, Field> u16(Field& field) {
    return {field};
}
template <class Field>
As<int16_t, Field> i16(Field& field) {
    return {field};
}
template <class Field>
As<uint32_t, Field> u32(Field& field) {
    return {field};
}

// A field that nobody uses: written as 0, skipped when read.
template <class OnWire>
struct Unused {
    void fields(auto& io) { io(OnWire{}); }
};
inline constexpr Unused<uint16_t> kUnused16;
inline constexpr Unused<uint32_t> kUnused32;

template <class Items, class Form>
struct ListIn {
    Items& items;
    Form form;
    void fields(auto& io) { io.list(items, form); }
};

// A list of records that have several wire forms; form(io, record) is the field list to use.
template <class Items, class Form>
ListIn<Items, Form> list(Items& items, Form form) {
    return {items, form};
}

}  // namespace wire
