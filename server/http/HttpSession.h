// One client connection: reads one request within one deadline, hands it on, writes the answer and closes. It never
// blocks: a connection costs a socket and its buffers, and a slow or silent client only uses up its own deadline.
#pragma once

#include "server/Server.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>

#include <array>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace server {

class HttpSession : public std::enable_shared_from_this<HttpSession> {
public:
    using Answer = std::function<void(Server::Reply)>;
    /// Set once the client has closed its side of the connection while its request waits for the answer. Such a
    /// client is taken for gone, as one that only stops sending cannot be told apart. Read on any thread.
    using ClientGone = std::shared_ptr<const std::atomic<bool>>;
    /// Given a request's body and the address by which the client reached us; calls the answer once, on any thread.
    using Handler = std::function<void(std::string body, std::string address, Answer answer, ClientGone hasClientGone)>;

    /// `deadline` is how long the client has to send its whole request, and again to take the answer. Once
    /// `isServerStopping`, an answered connection closes without waiting for the client to close first.
    HttpSession(boost::asio::ip::tcp::socket socket, const Handler& handler, const std::string& ownUrl,
                std::chrono::milliseconds deadline, const bool& isServerStopping);

    void start();
    /// Closes the connection unless its request has come in whole and is to be answered.
    void stopReading();

private:
    void readHeader();
    void onHeaderBytes(boost::beast::error_code error, std::size_t bytes);
    void onHeader();
    void readBody();
    void onBody(boost::beast::error_code error);
    void onReadFailed(boost::beast::error_code error);
    void answerWith(const Server::Reply& reply);
    /// A refusal of the HTTP layer, without the content type of the game's replies.
    void refuse(int status);
    void write();
    void onWritten(boost::beast::error_code error);
    /// Reads and throws away what the client sends after its request, up to a bound, to see when it closes: while
    /// the answer is awaited, so as to know that the client has gone, and once it is written, so that closing first
    /// does not reset the answer away.
    void readRest();
    void onRest(boost::beast::error_code error, std::size_t bytes);

    boost::beast::tcp_stream m_stream;
    boost::beast::flat_buffer m_buffer;
    std::optional<boost::beast::http::request_parser<boost::beast::http::string_body>> m_parser;
    boost::beast::http::response<boost::beast::http::string_body> m_response;
    const Handler& m_handler;
    const std::string& m_ownUrl;
    std::chrono::milliseconds m_deadline;
    const bool& m_isServerStopping;
    enum class Stage { Reading, Answering, Answered } m_stage = Stage::Reading;
    /// The bytes of the header that the parser has taken so far, over all reads.
    std::size_t m_headerBytes = 0;
    std::size_t m_discardedBytes = 0;
    bool m_isReadingRest = false;
    bool m_hasClientClosed = false;
    std::shared_ptr<std::atomic<bool>> m_hasClientGone = std::make_shared<std::atomic<bool>>(false);
    std::array<char, 512> m_discarded{};
};

} // namespace server
