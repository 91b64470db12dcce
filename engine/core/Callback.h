#pragma once

#include <any>
#include <functional>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

class Node;

// What a callback is given besides its sender: an owned value of any type, or nothing.
using Payload = std::any;

// A function bound to a watched target; a call is dropped once the target is gone. The function is a member of the
// target or a lambda, and takes (), (Node* sender), (const Payload&) or (Node* sender, const Payload&):
//     button->onClick({this, &Panel::close});
//     request(id, {this, [this, id] { showRow(id); }});
// May be copied and posted on any thread.
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}
    template <class T, class F>
    Callback(T* target, F function) : m_target(target), m_function(adapt(bind(target, std::move(function)))) {}

    // For a function that takes (const Data&). A call whose payload is not a Data is dropped.
    template <class Data, class T, class F>
    static Callback taking(T* target, F function) {
        return {target, [bound = bind(target, std::move(function))](const Payload& payload) mutable {
                    if (const auto* data = std::any_cast<Data>(&payload)) bound(*data);
                }};
    }
    // For a lambda that needs no object alive.
    template <class F>
    static Callback unbound(F function) {
        Callback callback;
        callback.m_function = adapt(std::move(function));
        return callback;
    }

    explicit operator bool() const { return m_function != nullptr; }
    // Whether a call would run.
    bool isAlive() const { return m_function && (!m_target.isSet() || m_target.get()); }
    Object* target() const { return m_target; }

    // Calls now.
    void operator()(Node* sender = nullptr, const Payload& payload = {}) const;
    // Calls at the start of the next frame, in the order posted, whether or not the target is in a scene.
    // A sender that is gone by then arrives as null.
    void post(Node* sender = nullptr, Payload payload = {}) const;

private:
    using Function = std::function<void(Node*, const Payload&)>;

    template <class T, class F>
    static auto bind([[maybe_unused]] T* target, F function) {
        if constexpr (std::is_member_function_pointer_v<F>) {
            return [target, function](auto&&... args) -> decltype((target->*function)(args...)) {
                return (target->*function)(args...);
            };
        } else {
            return function;
        }
    }

    template <class F>
    static Function adapt(F function) {
        return [function = std::move(function)]([[maybe_unused]] Node* sender,
                                                [[maybe_unused]] const Payload& payload) mutable {
            if constexpr (requires { function(sender, payload); }) {
                function(sender, payload);
            } else if constexpr (requires { function(payload); }) {
                function(payload);
            } else if constexpr (requires { function(sender); }) {
                function(sender);
            } else {
                function();
            }
        };
    }

    Weak<Object> m_target;
    Function m_function;
};

// Runs a function on the engine thread at the start of the next frame, in the order posted. Safe on any thread.
void post(std::function<void()> function);

}  // namespace engine
