// Asynchronous HTTP POST. Requests go out in order, and their completions run on the main thread in a later frame.
#pragma once

#include <functional>
#include <string>

namespace engine {

struct HttpRequest {
    std::string url;
    std::string body;
    int connectTimeoutSeconds = 60;
    int readTimeoutSeconds = 60;
};

struct HttpResponse {
    /// 0 when no answer came.
    int status = 0;
    std::string body;
    /// Why no answer came.
    std::string error;
    /// The same as libcurl's number.
    int failureCode = 0;

    bool succeeded() const { return status == 200; }
};

class HttpClient {
public:
    using Completion = std::function<void(const HttpResponse&)>;

    virtual ~HttpClient() = default;
    virtual void post(HttpRequest request, Completion completion) = 0;
};

} // namespace engine
