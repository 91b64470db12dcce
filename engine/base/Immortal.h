#pragma once

namespace engine {

// The process's one T, never destroyed: other threads and other statics may still use it while the process ends.
template <class T>
T& immortal() {
    static T* instance = new T();
    return *instance;
}

}  // namespace engine
