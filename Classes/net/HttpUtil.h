#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/services/Http.h"

// Requests to the web services.
namespace HttpUtil {

using Fields = std::map<std::string, std::string>;
using Handler = std::function<void(const engine::HttpResponse&)>;

// In the background. The handler runs on the engine thread, and the target is kept alive until then.
void httpGet(const std::string& url, engine::Object* target = nullptr, Handler handler = {}, std::string tag = {});
void httpPost(const std::string& url, const Fields& fields, engine::Object* target = nullptr, Handler handler = {});
// Logs a response and gives its body if it succeeded.
std::optional<std::string> onGetFinished(const engine::HttpResponse& response);

// These block for up to 5 s. They give the body, an error page's too, or an empty text when no answer came.
std::string httpSysGet(const std::string& url);
std::string httpSysPost(const std::string& url, const Fields& fields);

// Form encoding: a blank is "+".
std::string urlEncode(std::string_view text);
std::string urlDecode(std::string_view text);
// "key=value&" for each field.
std::string formBody(const Fields& fields);

}  // namespace HttpUtil
