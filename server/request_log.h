#pragma once

#include <httplib.h>

#include <string>

namespace tv::server {

// One line for a served request, with the request line exactly as it came
// (bytes that could forge or garble a log line written as \xHH):
// 127.0.0.1 "GET /azar.php HTTP/1.1" 200 512
std::string RequestLogLine(const httplib::Request& request, const httplib::Response& response);

}  // namespace tv::server
