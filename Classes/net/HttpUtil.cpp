/*
 * Sends web requests in two ways. httpGet() and httpPost() hand the request to Http and return,
 * and the handler gets the response later. httpSysGet() and httpSysPost() run curl on the calling
 * thread, which is held until the transfer ends or times out, and return the body by way of a
 * temporary file. Both kinds of post build their body with formBody().
 */
#include "net/HttpUtil.h"

#include <curl/curl.h>

#include <cstdio>
#include <memory>

#include "data/rules/StringUtil.h"
#include "engine/base/Files.h"
#include "pub/Engine.h"

namespace {

// Limits the whole blocking transfer, connecting included.
constexpr long kBlockingTimeoutMs = 5000;

using CurlText = std::unique_ptr<char, decltype(&curl_free)>;

void send(HttpRequest request, Object* target, HttpUtil::Handler handler) {
    // A request without a handler still leaves its outcome in the log.
    if (!handler) handler = HttpUtil::onGetFinished;
    Http::send(std::move(request), target, std::move(handler));
}

// Curl passes a size of 1, so the item count from fwrite equals the bytes written. A smaller count
// makes curl abort the transfer.
size_t write_data(char* bytes, size_t size, size_t count, void* file) {
    return std::fwrite(bytes, size, count, static_cast<std::FILE*>(file));
}

bool transferInto(const std::filesystem::path& path, const std::string& url, const std::string* postBody) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!file || !curl) return false;

    curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
    // Setting the fields also turns the request into a POST. Curl keeps only the pointer, so the
    // body must outlive the transfer.
    if (postBody) curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDS, postBody->c_str());
    curl_easy_setopt(curl.get(), CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, write_data);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, file.get());
    curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT_MS, kBlockingTimeoutMs);
    curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_NOPROXY, "127.0.0.1,localhost");
    // Cookies are read from this file but not written back to it.
    curl_easy_setopt(curl.get(), CURLOPT_COOKIEFILE, (Files::writableDir() / "cookies.txt").c_str());
    return curl_easy_perform(curl.get()) == CURLE_OK;
}

std::string transfer(const std::string& url, const std::string* postBody) {
    const auto path = Files::writableDir() / "temp.txt";
    // The file is closed when transferInto() returns, so the whole reply is on hand for the read
    // below. A failed transfer gives an empty string, just as an empty reply does.
    if (!transferInto(path, url, postBody)) return {};
    std::string reply = FileUtil::readFull(path);
    Log::write("the result is {}", reply);
    return reply;
}

}  // namespace

namespace HttpUtil {

void httpGet(const std::string& url, Object* target, Handler handler, std::string tag) {
    send({.url = url, .tag = std::move(tag)}, target, std::move(handler));
}

void httpPost(const std::string& url, const Fields& fields, Object* target, Handler handler) {
    send({.url = url, .isPost = true, .body = formBody(fields)}, target, std::move(handler));
}

std::optional<std::string> onGetFinished(const HttpResponse& response) {
    if (!response.tag.empty()) Log::write("{} completed", response.tag);
    Log::write("response code: {}", response.status);
    if (response.succeeded()) return response.body;
    Log::line("response failed");
    Log::write("error buffer: {}", response.error);
    return std::nullopt;
}

std::string httpSysGet(const std::string& url) {
    return transfer(url, nullptr);
}

std::string httpSysPost(const std::string& url, const Fields& fields) {
    const std::string body = formBody(fields);
    return transfer(url, &body);
}

std::string urlEncode(std::string_view text) {
    // For a length of 0 curl would measure the text itself, and a string_view need not end in a
    // zero.
    if (text.empty()) return {};
    const CurlText escaped(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    // Form encoding writes a space as a plus. A real plus is already %2B here, so "a b+" becomes
    // "a+b%2B" without ambiguity.
    return StringUtil::replace(StringUtil::chars2string(escaped.get()), "%20", "+");
}

std::string urlDecode(std::string_view text) {
    // Must come before unescaping, or a plus decoded from %2B would turn into a space as well.
    const std::string spaced = StringUtil::replace(text, "+", " ");
    int length = 0;
    const CurlText bytes(curl_easy_unescape(nullptr, spaced.c_str(), static_cast<int>(spaced.size()), &length),
                         curl_free);
    return bytes ? std::string(bytes.get(), length) : std::string();
}

std::string formBody(const Fields& fields) {
    std::string body;
    // Only values are encoded, so keys must be plain. Each pair ends in "&", the last one too: a=1
    // and b=2 give "a=1&b=2&".
    for (const auto& [key, value] : fields) body += key + "=" + urlEncode(value) + "&";
    return body;
}

}  // namespace HttpUtil
