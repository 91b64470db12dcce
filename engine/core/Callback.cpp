#include "engine/core/Callback.h"

#include "engine/core/Node.h"
#include "engine/core/Scheduler.h"

namespace engine {

void Callback::operator()(Node* sender, const Payload& payload) const {
    if (!isAlive()) return;
    // The function may replace the very callback that holds it.
    const Function function = m_function;
    function(sender, payload);
}

void Callback::post(Node* sender, Payload payload) const {
    if (!m_function) return;
    engine::post(
        [callback = *this, sender = Weak<Node>(sender), payload = std::move(payload)] { callback(sender, payload); });
}

void post(std::function<void()> function) {
    Scheduler::get().post(std::move(function));
}

}  // namespace engine
