/*
 * Runs HTTP requests on one background thread with curl and brings each response back to the
 * engine thread. `send` puts the callback in a waiter queue that belongs to the engine thread and
 * the request in the worker's locked queue. The worker takes requests in order, and each posted
 * response goes to the oldest waiter, so the two queues pair up by position alone. That holds only
 * while `send` is called on the engine thread and each request gets exactly one answer.
 */
#include "engine/services/Http.h"

#include <curl/curl.h>

#include <condition_variable>
#include <deque>
#include <thread>

#include "engine/base/Immortal.h"
#include "engine/core/Callback.h"

namespace engine::Http {
namespace {

// What waits for a response. It stays on the engine thread, since a Ref belongs there.
struct Waiter {
    Ref<Object> target;
    std::function<void(const HttpResponse&)> done;
};

std::deque<Waiter>& waiters() {
    return immortal<std::deque<Waiter>>();
}

// The waiter leaves the queue before its callback runs, so the callback can call `send` again. The
// local copy keeps the target alive until the callback returns.
void answerOldest(const HttpResponse& response) {
    const Waiter waiter = std::move(waiters().front());
    waiters().pop_front();
    if (waiter.done) waiter.done(response);
}

// Curl takes any return value other than the byte count it passed as a write error and ends the
// transfer.
size_t append(char* bytes, size_t size, size_t count, void* body) {
    static_cast<std::string*>(body)->append(bytes, size * count);
    return size * count;
}

// A nonzero result makes curl abort, so stopping the worker need not wait for a slow server or the
// timeout.
int abortWhenStopped(void* stop, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<std::stop_token*>(stop)->stop_requested();
}

HttpResponse perform(const HttpRequest& request, std::stop_token stop) {
    HttpResponse response{.tag = request.tag};
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), curl_easy_cleanup);
    CURL* curl = handle.get();
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "localhost,127.0.0.1");
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, long{request.timeoutSeconds});
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, append);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response.body);
    // Curl calls the progress function only when this is 0.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, abortWhenStopped);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &stop);
    if (request.isPost) {
        // The explicit size lets the body contain zero bytes. Curl doesn't copy the body, so
        // `request` must outlive the transfer.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
    }
    // Only a failed transfer ends here, with status 0. A 404 is a completed transfer: it has its
    // status and no error text.
    if (const CURLcode result = curl_easy_perform(curl); result != CURLE_OK) {
        response.error = curl_easy_strerror(result);
        return response;
    }
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    return response;
}

class Worker {
public:
    Worker() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        m_thread = std::jthread([this](std::stop_token stop) { run(stop); });
    }

    void enqueue(HttpRequest request) {
        const std::lock_guard lock(m_mutex);
        m_requests.push_back(std::move(request));
        m_wake.notify_one();
    }

    int pendingCount() {
        const std::lock_guard lock(m_mutex);
        return static_cast<int>(m_requests.size());
    }

private:
    void run(std::stop_token stop) {
        std::unique_lock lock(m_mutex);
        // On a stop the wait still returns true if requests are queued, hence the second check.
        while (m_wake.wait(lock, stop, [this] { return !m_requests.empty(); }) && !stop.stop_requested()) {
            const HttpRequest request = m_requests.front();
            lock.unlock();
            // `perform` runs here on the worker, while the capture is built; only the lambda's
            // body runs on the engine thread. The lock is released meanwhile, so `send` doesn't
            // wait for the network.
            post([response = perform(request, stop)] { answerOldest(response); });
            lock.lock();
            // Removed only after posting, so a request in transfer still counts as pending.
            m_requests.pop_front();
        }
    }

    std::mutex m_mutex;
    std::condition_variable_any m_wake;
    std::deque<HttpRequest> m_requests;
    // Declared last and so destroyed first: it stops and joins while the mutex and queue still
    // exist.
    std::jthread m_thread;
};

Worker& worker() {
    static Worker instance;
    return instance;
}

}  // namespace

void send(HttpRequest request, Object* target, std::function<void(const HttpResponse&)> done) {
    waiters().push_back({target, std::move(done)});
    worker().enqueue(std::move(request));
}

int pendingCount() {
    return worker().pendingCount();
}

}  // namespace engine::Http
