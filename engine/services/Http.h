#pragma once

#include <functional>
#include <string>

#include "engine/core/Object.h"

namespace engine {

struct HttpRequest {
    std::string url;  // "http://" is assumed when it names no scheme
    bool isPost = false;
    std::string body;
    std::string tag;
    int timeoutSeconds = 30;
};

struct HttpResponse {
    int status = 0;  // 0 when no answer came
    std::string body;
    std::string error;
    std::string tag;

    bool succeeded() const { return status == 200; }
};

namespace Http {

// Sends in the background, one request at a time. `done` runs on the engine thread, and `target` (which may be null)
// is kept alive until then.
void send(HttpRequest request, Object* target, std::function<void(const HttpResponse&)> done);
// Requests whose response has not yet been posted to the engine thread.
int pendingCount();

}  // namespace Http

}  // namespace engine
