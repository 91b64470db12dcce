#pragma once

#include <atomic>
#include <memory>
#include <utility>

namespace engine {

// A reference-counted thing. One made by make() is destroyed at the end of the first frame that ends with no Ref
// (and no parent) holding it, never earlier: a plain pointer to it is good for the rest of the frame.
// One that lives in a variable instead is never destroyed by the engine, and can still be watched and called back.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // Not virtual: make() calls the made class's own init, whatever its arguments.
    bool init() { return true; }

    // Destroys what nothing holds any more. The director calls it as each frame ends.
    static void collectUnused();

private:
    template <class T>
    friend class Ref;
    template <class T>
    friend class Weak;
    template <class T, class... Args>
    friend T* make(Args&&...);

    void retain() { ++m_references; }
    void release();
    void adopt();
    void offerForCollection();

    int m_references = 0;
    bool m_adopted = false;
    bool m_offered = false;
    std::shared_ptr<std::atomic<bool>> m_alive = std::make_shared<std::atomic<bool>>(true);
};

// Constructs a T and runs its public init(args...); null when that fails.
//     static Tower* create(int level) { return make<Tower>(level); }
template <class T, class... Args>
T* make(Args&&... args) {
    T* object = new T();
    static_cast<Object*>(object)->adopt();
    return object->init(std::forward<Args>(args)...) ? object : nullptr;
}

// Keeps an object alive. Converts to and from a plain pointer; T may be incomplete where the Ref is declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : m_object(object), m_base(object) {
        if (m_base) m_base->retain();
    }
    Ref(const Ref& other) : m_object(other.m_object), m_base(other.m_base) {
        if (m_base) m_base->retain();
    }
    Ref(Ref&& other) noexcept
        : m_object(std::exchange(other.m_object, nullptr)), m_base(std::exchange(other.m_base, nullptr)) {}
    Ref& operator=(Ref other) noexcept {
        std::swap(m_object, other.m_object);
        std::swap(m_base, other.m_base);
        return *this;
    }
    ~Ref() {
        if (m_base) m_base->release();
    }

    T* get() const { return m_object; }
    operator T*() const { return m_object; }
    T* operator->() const { return m_object; }

private:
    T* m_object = nullptr;
    Object* m_base = nullptr;
};

// Watches an object: null once it is destroyed, whatever is later made at its address.
// May be copied on any thread; T may be incomplete where the Weak is declared.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* object) : m_object(object), m_alive(object ? static_cast<const Object*>(object)->m_alive : nullptr) {}

    T* get() const { return m_alive && *m_alive ? m_object : nullptr; }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }
    // Whether it was given an object at all, alive or not.
    bool isSet() const { return m_object != nullptr; }

private:
    T* m_object = nullptr;
    std::shared_ptr<std::atomic<bool>> m_alive;
};

// The one T of the process: made on first use, never destroyed, and already reachable while its init() runs.
template <class T>
T* singleton() {
    static T* instance = nullptr;
    if (!instance) {
        instance = new T();
        instance->init();
    }
    return instance;
}

}  // namespace engine
