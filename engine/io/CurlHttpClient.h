// The real HTTP client: http and https only, certificates checked, replies capped in size.
#pragma once

#include "engine/io/HttpClient.h"
#include "engine/io/Worker.h"

#include <deque>

namespace engine {

class CurlHttpClient : public HttpClient {
public:
    static constexpr std::size_t kMaxReplyBytes = std::size_t{4} << 20;

    CurlHttpClient();
    void post(HttpRequest request, Completion completion) override;

private:
    /// Completions stay on the main thread, since they may hold engine objects; replies come in the same order.
    std::shared_ptr<std::deque<Completion>> m_waiting = std::make_shared<std::deque<Completion>>();
    Worker m_worker;
};

} // namespace engine
