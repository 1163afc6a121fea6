#include "server/http/HttpSession.h"

#include "server/http/BodyDecoding.h"

#include <boost/asio/dispatch.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/read_size.hpp>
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
/// What is read and thrown away after a request, or after a refusal in its midst, before the connection closes.
constexpr std::size_t MaxDiscarded = 65536;
constexpr std::size_t MaxReadSize = 65536;
constexpr int UriTooLong = 414;
constexpr int HeaderFieldsTooLarge = 431;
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

/// The refusal of a header that has grown past its bound: by its first line that is too long, if any. `kept` is what
/// the parser has not yet taken, which starts with the request line unless that has been taken.
int refusalOfLongHeader(std::string_view kept, bool startsWithRequestLine)
{
    for (bool isRequestLine = startsWithRequestLine; !kept.empty(); isRequestLine = false) {
        const std::size_t length = std::min(kept.find("\r\n"), kept.size());
        if (length > (isRequestLine ? MaxTarget : MaxFieldLine)) {
            return isRequestLine ? UriTooLong : HeaderFieldsTooLarge;
        }
        kept.remove_prefix(std::min(kept.size(), length + 2));
    }
    return Status::BadRequest;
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
    readHeader();
}

void HttpSession::stopReading()
{
    // A request that has come in whole is answered, also when the handler that takes it has not run yet.
    const bool isReadWhole = m_stage != Stage::Reading || m_parser->is_done();
    if (!isReadWhole || m_stage == Stage::Answered) {
        m_stream.close();
    }
}

void HttpSession::readHeader()
{
    // The parser bounds each read that it is given, not their sum, so the header's bytes are counted here.
    m_stream.async_read_some(
        m_buffer.prepare(boost::beast::read_size(m_buffer, MaxReadSize)),
        [self = shared_from_this()](error_code error, std::size_t bytes) { self->onHeaderBytes(error, bytes); });
}

void HttpSession::onHeaderBytes(error_code error, std::size_t bytes)
{
    m_buffer.commit(bytes);
    if (error) {
        onReadFailed(error);
        return;
    }
    error_code parsed;
    const std::size_t used = m_parser->put(m_buffer.data(), parsed);
    m_buffer.consume(used);
    m_headerBytes += used;
    if (m_headerBytes > MaxHeader) {
        refuse(Status::BadRequest);
    } else if (parsed == http::error::need_more) {
        readHeader();
    } else if (parsed) {
        onReadFailed(parsed);
    } else {
        onHeader();
    }
}

void HttpSession::onHeader()
{
    const auto& request = m_parser->get();
    if ((request.version() != Http10 && request.version() != Http11) || request.method() == http::verb::unknown) {
        refuse(Status::BadRequest);
    } else if (request.target().size() > MaxTarget) {
        refuse(UriTooLong);
    } else if (hasLongField(request)) {
        refuse(HeaderFieldsTooLarge);
    } else if (!isForUs(request)) {
        refuse(Status::NotFound);
    } else if (isMultipart(request)) {
        refuse(Status::BadRequest);
    } else if (request.version() == Http11 && boost::beast::iequals(request[http::field::expect], "100-continue")) {
        // A client of HTTP/1.0 knows no interim answers.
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
    m_handler(
        std::move(*body), addressSeenBy(request, m_ownUrl),
        [self = shared_from_this()](Server::Reply reply) {
            boost::asio::post(self->m_stream.get_executor(),
                              [self, reply = std::move(reply)] { self->answerWith(reply); });
        },
        m_hasClientGone);
    readRest();
}

void HttpSession::onReadFailed(error_code error)
{
    if (isEndOfConnection(error)) {
        m_stream.close();
    } else if (error == http::error::header_limit) {
        const std::string_view kept(static_cast<const char*>(m_buffer.data().data()), m_buffer.size());
        refuse(refusalOfLongHeader(kept, m_parser->get().target().empty()));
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
    http::async_write(m_stream, m_response,
                      [self = shared_from_this()](error_code error, std::size_t) { self->onWritten(error); });
}

void HttpSession::onWritten(error_code error)
{
    m_stage = Stage::Answered;
    error_code ignored;
    m_stream.socket().shutdown(boost::asio::ip::tcp::socket::shutdown_send, ignored);
    if (error || m_isServerStopping || m_hasClientClosed || m_discardedBytes > MaxDiscarded) {
        m_stream.close();
    } else if (!m_isReadingRest) {
        readRest();
    }
}

void HttpSession::readRest()
{
    m_isReadingRest = true;
    m_stream.async_read_some(
        boost::asio::buffer(m_discarded),
        [self = shared_from_this()](error_code error, std::size_t bytes) { self->onRest(error, bytes); });
}

void HttpSession::onRest(error_code error, std::size_t bytes)
{
    m_isReadingRest = false;
    m_discardedBytes += bytes;
    if (error) {
        m_hasClientClosed = true;
        m_hasClientGone->store(true);
    }
    if (m_hasClientClosed || m_discardedBytes > MaxDiscarded) {
        // Once answered, nothing is left to wait for; before, the answer is still written, for a client that only
        // stopped sending, and the connection closes then.
        if (m_stage == Stage::Answered) {
            m_stream.close();
        }
        return;
    }
    readRest();
}

} // namespace server
