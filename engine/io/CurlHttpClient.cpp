/*
 * Sends POST requests from a worker thread and gives the replies back on the main thread. post()
 * queues the completion in m_waiting, whose contents are touched on the main thread alone, and
 * hands the request to the worker. The reply is then posted back and paired with the front of that
 * queue, so replies must arrive in the order of the calls.
 */
#include "engine/io/CurlHttpClient.h"

#include "engine/Services.h"

#include <curl/curl.h>

namespace engine {
namespace {

std::size_t appendToBody(char* bytes, std::size_t, std::size_t count, void* destination)
{
    auto& body = *static_cast<std::string*>(destination);
    // Returning less than count makes libcurl stop with CURLE_WRITE_ERROR, which perform() reports
    // as a reply that is too large. The cap is 4 << 20, or 4194304 bytes, and a reply of exactly
    // that size still passes.
    if (body.size() + count > CurlHttpClient::kMaxReplyBytes) {
        return 0;
    }
    body.append(bytes, count);
    return count;
}

HttpResponse perform(const HttpRequest& request)
{
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> session(curl_easy_init(), curl_easy_cleanup);
    CURL* curl = session.get();
    if (!curl) {
        return {.error = "could not start a request"};
    }
    // The body is no form, and nothing is gained by asking the server before sending it.
    const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> droppedHeaders(
        curl_slist_append(curl_slist_append(nullptr, "Content-Type:"), "Expect:"), curl_slist_free_all);

    HttpResponse response;
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "127.0.0.1,localhost,::1");
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // The library's defaults, spelled out: an https server must prove who it is.
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, droppedHeaders.get());
    // libcurl keeps only the pointer, so the request must outlive the transfer. The explicit size
    // lets the body hold zero bytes.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, static_cast<long>(request.connectTimeoutSeconds));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, static_cast<long>(request.readTimeoutSeconds));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendToBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response.body);

    if (const CURLcode result = curl_easy_perform(curl); result != CURLE_OK) {
        return {.error = result == CURLE_WRITE_ERROR ? "the reply is too large" : curl_easy_strerror(result),
                .failureCode = result};
    }
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    return response;
}

} // namespace

CurlHttpClient::CurlHttpClient()
{
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

void CurlHttpClient::post(HttpRequest request, Completion completion)
{
    m_waiting->push_back(std::move(completion));
    m_worker.add([request = std::move(request), waiting = std::weak_ptr(m_waiting)] {
        // perform() runs on the worker, while the capture is built; the body of the lambda runs on
        // the main thread.
        runOnMainThread([response = perform(request), waiting] {
            if (const auto completions = waiting.lock()) {
                // Taken off the queue before the call, so that a completion may itself call
                // post().
                const Completion complete = std::move(completions->front());
                completions->pop_front();
                complete(response);
            }
        });
    });
}

} // namespace engine
