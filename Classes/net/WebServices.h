#pragma once

#include <string>
#include <string_view>

// The addresses of the web services, from "sys.conf".
namespace WebServices {

// Sends every request to this "host:port" instead of the configured ones.
void redirectTo(std::string hostAndPort);

// The address of a path such as "/serverList.php".
std::string address(std::string_view path);
std::string loginAddress();
std::string feedbackAddress();
// A file of the service that keeps the data tables up to date.
std::string gameDataAddress(std::string_view file);

}  // namespace WebServices
