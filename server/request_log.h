#pragma once

#include <string>

#include "http_exchange.h"

namespace tv::server {

// One line for a served request, with the request line exactly as it came
// (bytes that could forge or garble a log line written as \xHH):
// 127.0.0.1 "GET /azar.php HTTP/1.1" 200 512
std::string RequestLogLine(const std::string& remote_address, const HttpRequest& request, const HttpReply& reply);

}  // namespace tv::server
