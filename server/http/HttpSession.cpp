#include "server/http/HttpSession.h"

#include "server/http/BodyDecoding.h"

#include <boost/asio/dispatch.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>

#include <algorithm>

namespace server {
namespace http = boost::beast::http;
using boost::beast::error_code;

namespace {

std::string_view standard(boost::beast::string_view text)
{
    return {text.data(), text.size()};
}

constexpr std::size_t MaxTarget = 8191;
constexpr std::size_t MaxFieldLine = 8191;
constexpr std::size_t MaxHeader = 65536;
constexpr int UriTooLong = 414;
/// HTTP versions as the parser counts them. Answers are always 1.1.
constexpr unsigned Http10 = 10;
constexpr unsigned Http11 = 11;

/// The URL by which the client reached us, which differs from our own behind a proxy or on a wildcard address.
std::string addressSeenBy(const http::request<http::string_body>& request, const std::string& ownUrl)
{
    const auto host = request[http::field::host];
    if (host.empty()) {
        return ownUrl;
    }
    const bool isSecure = request["X-Forwarded-Proto"] == "https";
    return (isSecure ? "https://" : "http://") + std::string(host) + "/";
}

bool isForUs(const http::request<http::string_body>& request)
{
    const auto target = request.target();
    return request.method() == http::verb::post && target.substr(0, target.find('?')) == "/";
}

bool hasLongField(const http::request<http::string_body>& request)
{
    return std::ranges::any_of(request, [](const auto& field) {
        return field.name_string().size() + field.value().size() + 2 > MaxFieldLine;
    });
}

bool isMultipart(const http::request<http::string_body>& request)
{
    return request[http::field::content_type].starts_with("multipart/form-data");
}

bool isEndOfConnection(error_code error)
{
    return error == http::error::end_of_stream || error == http::error::partial_message ||
           error == boost::beast::error::timeout || error == boost::asio::error::operation_aborted ||
           error.category() != http::make_error_code(http::error::end_of_stream).category();
}

} // namespace

HttpSession::HttpSession(boost::asio::ip::tcp::socket socket, const Handler& handler, const std::string& ownUrl,
                         std::chrono::milliseconds deadline, const bool& isServerStopping)
    : m_stream(std::move(socket)), m_handler(handler), m_ownUrl(ownUrl), m_deadline(deadline),
      m_isServerStopping(isServerStopping)
{
}

void HttpSession::start()
{
    // One deadline for the whole request, header and body, however slowly it trickles in.
    m_stream.expires_after(m_deadline);
    m_parser.emplace();
    m_parser->header_limit(MaxHeader);
    m_parser->body_limit(Server::MaxRequestBytes);
    http::async_read_header(m_stream, m_buffer, *m_parser,
                            [self = shared_from_this()](error_code error, std::size_t) { self->onHeader(error); });
}

void HttpSession::stopReading()
{
    if (m_stage != Stage::Answering) {
        m_stream.close();
    }
}

void HttpSession::onHeader(error_code error)
{
    if (error) {
        onReadFailed(error);
        return;
    }
    const auto& request = m_parser->get();
    if ((request.version() != Http10 && request.version() != Http11) || request.method() == http::verb::unknown) {
        refuse(Status::BadRequest);
    } else if (request.target().size() > MaxTarget) {
        refuse(UriTooLong);
    } else if (hasLongField(request)) {
        refuse(Status::BadRequest);
    } else if (!isForUs(request)) {
        refuse(Status::NotFound);
    } else if (isMultipart(request)) {
        refuse(Status::BadRequest);
    } else if (boost::beast::iequals(request[http::field::expect], "100-continue")) {
        static constexpr std::string_view Continue = "HTTP/1.1 100 Continue\r\n\r\n";
        boost::asio::async_write(m_stream, boost::asio::buffer(Continue.data(), Continue.size()),
                                 [self = shared_from_this()](error_code failed, std::size_t) {
                                     if (!failed) {
                                         self->readBody();
                                     }
                                 });
    } else {
        readBody();
    }
}

void HttpSession::readBody()
{
    http::async_read(m_stream, m_buffer, *m_parser,
                     [self = shared_from_this()](error_code error, std::size_t) { self->onBody(error); });
}

void HttpSession::onBody(error_code error)
{
    if (error) {
        onReadFailed(error);
        return;
    }
    m_stage = Stage::Answering;
    auto& request = m_parser->get();
    auto body = decodeBody(standard(request[http::field::content_encoding]), std::move(request.body()),
                           Server::MaxRequestBytes);
    if (!body) {
        refuse(Status::BadRequest);
        return;
    }
    // The store may take its time: the deadline is for the client, and starts again for the answer.
    m_stream.expires_never();
    m_handler(std::move(*body), addressSeenBy(request, m_ownUrl), [self = shared_from_this()](Server::Reply reply) {
        boost::asio::post(self->m_stream.get_executor(), [self, reply = std::move(reply)] { self->answerWith(reply); });
    });
}

void HttpSession::onReadFailed(error_code error)
{
    if (isEndOfConnection(error)) {
        m_stream.close();
    } else if (error == http::error::header_limit) {
        const std::string_view received(static_cast<const char*>(m_buffer.data().data()), m_buffer.size());
        const bool isLongLine =
            received.size() > MaxTarget && received.substr(0, MaxTarget).find("\r\n") == received.npos;
        refuse(isLongLine ? UriTooLong : Status::BadRequest);
    } else {
        refuse(Status::BadRequest);
    }
}

void HttpSession::answerWith(const Server::Reply& reply)
{
    m_response = http::response<http::string_body>(static_cast<http::status>(reply.status), Http11);
    m_response.set(http::field::connection, "close");
    m_response.content_length(reply.body.size());
    m_response.set(http::field::content_type, "application/octet-stream");
    m_response.body() = reply.body;
    write();
}

void HttpSession::refuse(int status)
{
    m_stage = Stage::Answering;
    m_response = http::response<http::string_body>(static_cast<http::status>(status), Http11);
    m_response.set(http::field::connection, "close");
    m_response.content_length(0);
    write();
}

void HttpSession::write()
{
    m_stream.expires_after(m_deadline);
    http::async_write(m_stream, m_response, [self = shared_from_this()](error_code error, std::size_t) {
        error_code ignored;
        self->m_stream.socket().shutdown(boost::asio::ip::tcp::socket::shutdown_send, ignored);
        if (error || self->m_isServerStopping) {
            self->m_stream.close();
            return;
        }
        self->m_stage = Stage::Draining;
        self->drain();
    });
}

void HttpSession::drain()
{
    m_stream.async_read_some(boost::asio::buffer(m_discarded),
                             [self = shared_from_this()](error_code error, std::size_t) {
                                 if (error) {
                                     self->m_stream.close();
                                 } else {
                                     self->drain();
                                 }
                             });
}

} // namespace server
