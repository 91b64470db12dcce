/*
 * Keeps one list of named callbacks for the whole process and calls those whose name matches a
 * post. Observing appends, so list order is calling order, and each removal also sweeps out
 * entries whose callback is no longer alive.
 */
#include "engine/core/Notifications.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/Immortal.h"

namespace engine::Notifications {
namespace {

struct Observer {
    std::string name;
    Callback callback;
    Payload own;
};
using ObserverPtr = std::shared_ptr<const Observer>;

std::vector<ObserverPtr>& observers() {
    return immortal<std::vector<ObserverPtr>>();
}

// Dead observers are dropped on the way.
template <class Matches>
void forget(Matches matches) {
    std::erase_if(observers(), [&](const ObserverPtr& entry) { return !entry->callback.isAlive() || matches(*entry); });
}

}  // namespace

void observe(std::string_view name, Callback callback, Payload own) {
    if (callback.target()) stopObserving(callback.target(), name);
    observers().push_back(std::make_shared<const Observer>(std::string(name), std::move(callback), std::move(own)));
}

void stopObserving(const Object* observer, std::string_view name) {
    forget([&](const Observer& entry) { return entry.callback.target() == observer && entry.name == name; });
}

void stopObserving(const Object* observer) {
    forget([&](const Observer& entry) { return entry.callback.target() == observer; });
}

void post(std::string_view name, const Payload& payload) {
    // The copy shares ownership of each entry, so a callback can stop observing while it runs, and
    // one added during the post is not called by it.
    const std::vector<ObserverPtr> before = observers();
    for (const ObserverPtr& entry : before) {
        // An entry removed or replaced by an earlier callback is skipped.
        if (entry->name != name || std::ranges::find(observers(), entry) == observers().end()) continue;
        entry->callback(nullptr, payload.has_value() ? payload : entry->own);
    }
}

}  // namespace engine::Notifications
