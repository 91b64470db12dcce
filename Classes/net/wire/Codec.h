#pragma once

#include <algorithm>
#include <limits>
#include <map>
#include <type_traits>
#include <vector>

#include "net/wire/Fields.h"
#include "net/wire/Message.h"

// Turns the structs of Requests.h and Replies.h into frames and back:
//
//     Message frame = wire::encode(request::MoveBuilding{uid, column, row}, seqId);
//     auto move = wire::decode<request::MoveBuilding>(frame);   // then frame.overrun() tells of a short body
namespace wire {

// Walks a field list; Direction says what happens to an integer, a text and a list.
template <class Direction>
class FieldWalker {
public:
    // One field list serves both directions, so it cannot be const; only the reader assigns through it.
    template <class... Fields>
    void operator()(Fields&&... fields) {
        (visit(const_cast<std::remove_cvref_t<Fields>&>(fields)), ...);
    }

private:
    template <class Field>
    void visit(Field& field) {
        auto& self = static_cast<Direction&>(*this);
        if constexpr (std::is_integral_v<Field>) {
            self.template converted<Field>(field);
        } else if constexpr (std::is_same_v<Field, std::string>) {
            self.text(field);
        } else if constexpr (requires { field.begin(); }) {
            self.list(field, [](auto& io, auto& item) { io(item); });
        } else if constexpr (requires { field.first; }) {
            self(field.first, field.second);
        } else {
            field.fields(self);
        }
    }
};

class Writer : public FieldWalker<Writer> {
public:
    explicit Writer(Message& message) : m_message(message) {}

    template <class OnWire, class Field>
    void converted(const Field& field) {
        m_message.writeInteger(static_cast<uint64_t>(static_cast<OnWire>(field)), sizeof(OnWire));
    }
    void text(const std::string& text) { m_message.write_string(text); }
    // Elements beyond what the count can express are left out.
    void list(auto& items, auto form) {
        size_t left = std::min<size_t>(items.size(), std::numeric_limits<uint16_t>::max());
        m_message.write_ushort(static_cast<uint16_t>(left));
        for (auto item = items.begin(); left > 0; ++item, --left) form(*this, *item);
    }

private:
    Message& m_message;
};

// Fields past the end of the body read as 0 or empty, and a list ends with its last whole element.
class Reader : public FieldWalker<Reader> {
public:
    explicit Reader(Message& message) : m_message(message) {}

    template <class OnWire, class Field>
    void converted(Field& field) {
        field = static_cast<Field>(static_cast<OnWire>(m_message.readInteger(sizeof(OnWire))));
    }
    void text(std::string& text) { text = m_message.read_string(); }
    template <class Item>
    void list(std::vector<Item>& items, auto form) {
        items.clear();
        for (int left = m_message.read_ushort(); left > 0; --left) {
            Item item{};
            form(*this, item);
            if (m_message.overrun()) return;
            items.push_back(std::move(item));
        }
    }
    // A key that comes twice keeps its last value.
    template <class Key, class Value>
    void list(std::map<Key, Value>& items, auto form) {
        std::vector<std::pair<Key, Value>> entries;
        list(entries, form);
        items.clear();
        for (auto& [key, value] : entries) items[key] = std::move(value);
    }

private:
    Message& m_message;
};

template <class Body>
Message encode(const Body& body, int32_t seqId = 0, int errorId = ErrorId::None) {
    Message message({static_cast<uint16_t>(Body::kId), static_cast<int16_t>(errorId), seqId});
    Writer{message}(body);
    return message;
}

template <class Body>
Body decode(Message& message) {
    Body body{};
    message.rewind();
    Reader{message}(body);
    return body;
}

}  // namespace wire
