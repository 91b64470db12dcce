#include "engine/core/Object.h"

#include <vector>

#include "engine/base/Immortal.h"

namespace engine {
namespace {

struct Candidates : std::vector<Object*> {};

}  // namespace

Object::~Object() {
    *m_alive = false;
}

void Object::adopt() {
    m_adopted = true;
    offerForCollection();
}

void Object::release() {
    if (--m_references == 0 && m_adopted) offerForCollection();
}

void Object::offerForCollection() {
    if (!std::exchange(m_offered, true)) immortal<Candidates>().push_back(this);
}

void Object::collectUnused() {
    // Destroying one object offers those that it held, so the list grows while it is walked.
    auto& candidates = immortal<Candidates>();
    for (size_t i = 0; i < candidates.size(); ++i) {
        Object* object = candidates[i];
        if (object->m_references > 0) {
            object->m_offered = false;
            continue;
        }
        *object->m_alive = false;  // before the derived classes' destructors run
        delete object;
    }
    candidates.clear();
}

}  // namespace engine
