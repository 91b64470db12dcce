#pragma once

#include <string_view>

#include "engine/core/Callback.h"

// Named events. An observer is known by its callback's target, and stops observing when that is destroyed.
namespace engine::Notifications {

// Observing a name again replaces the earlier callback. `own` is the payload of posts that bring none.
void observe(std::string_view name, Callback callback, Payload own = {});
void stopObserving(const Object* observer, std::string_view name);
void stopObserving(const Object* observer);
// Calls the observers now, in the order they began.
void post(std::string_view name, const Payload& payload = {});

}  // namespace engine::Notifications
