#include "Exchange.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <optional>

namespace {

constexpr std::size_t ReadChunkBytes = 4096;
/// No answer of the server comes near this; more means the other end is not one.
constexpr std::size_t MaxAnswerBytes = 1 << 20;

std::string lowercase(std::string text)
{
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::optional<std::size_t> contentLength(const std::string& head)
{
    const std::string lower = lowercase(head);
    const std::string name = "\r\ncontent-length:";
    const std::size_t at = lower.find(name);
    if (at == std::string::npos) {
        return std::nullopt;
    }
    return std::strtoul(lower.c_str() + at + name.size(), nullptr, 10);
}

} // namespace

double secondsBetween(Clock::time_point start, Clock::time_point end)
{
    return std::chrono::duration<double>(end - start).count();
}

int connectToLoopback(int port)
{
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (socket < 0) {
        return -1;
    }
    const int on = 1;
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 && errno != EINPROGRESS) {
        close(socket);
        return -1;
    }
    return socket;
}

Exchange::Exchange(int port, const std::string& body) : m_port(port)
{
    m_request = "POST / HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) +
                "\r\nContent-Type: application/octet-stream\r\nContent-Length: " + std::to_string(body.size()) +
                "\r\nConnection: close\r\n\r\n" + body;
}

Exchange::~Exchange()
{
    if (m_socket >= 0) {
        close(m_socket);
    }
}

void Exchange::start()
{
    m_answer.sentAt = Clock::now();
    m_socket = connectToLoopback(m_port);
    if (m_socket < 0) {
        finish(Answer::Outcome::Unreachable);
    }
}

short Exchange::events() const
{
    if (isDone()) {
        return 0;
    }
    return m_step == Step::Reading ? POLLIN : POLLOUT;
}

void Exchange::onReady(short revents)
{
    if (isDone() || revents == 0) {
        return;
    }
    if (m_step == Step::Connecting) {
        int error = 0;
        socklen_t size = sizeof error;
        getsockopt(m_socket, SOL_SOCKET, SO_ERROR, &error, &size);
        if (error != 0) {
            finish(error == ECONNRESET ? Answer::Outcome::Reset : Answer::Outcome::Unreachable);
            return;
        }
        m_step = Step::Writing;
    }
    if (m_step == Step::Writing) {
        write();
    } else {
        read();
    }
}

void Exchange::giveUp()
{
    if (!isDone()) {
        finish(Answer::Outcome::Late);
    }
}

void Exchange::abandon()
{
    if (!isDone()) {
        finish(Answer::Outcome::Abandoned);
    }
}

void Exchange::finish(Answer::Outcome outcome)
{
    m_answer.outcome = outcome;
    m_answer.endedAt = Clock::now();
    if (m_socket >= 0) {
        close(m_socket);
        m_socket = -1;
    }
}

void Exchange::write()
{
    while (m_written < m_request.size()) {
        const ssize_t sent = send(m_socket, m_request.data() + m_written, m_request.size() - m_written, MSG_NOSIGNAL);
        if (sent < 0) {
            if (errno != EAGAIN && errno != EINTR) {
                finish(Answer::Outcome::Reset);
            }
            return;
        }
        m_written += static_cast<std::size_t>(sent);
    }
    m_step = Step::Reading;
}

void Exchange::read()
{
    std::array<char, ReadChunkBytes> chunk{};
    for (;;) {
        const ssize_t got = recv(m_socket, chunk.data(), chunk.size(), 0);
        if (got > 0) {
            m_received.append(chunk.data(), static_cast<std::size_t>(got));
            if (hasWholeAnswer()) {
                finish(Answer::Outcome::Answered);
                return;
            }
            if (m_received.size() > MaxAnswerBytes) {
                finish(Answer::Outcome::Cut);
                return;
            }
        } else if (got == 0) {
            // An answer without a length ends with the connection.
            const bool isWhole = m_received.find("\r\n\r\n") != std::string::npos && m_answer.status != 0;
            finish(isWhole ? Answer::Outcome::Answered : Answer::Outcome::Cut);
            return;
        } else {
            if (errno != EAGAIN && errno != EINTR) {
                finish(errno == ECONNRESET ? Answer::Outcome::Reset : Answer::Outcome::Cut);
            }
            return;
        }
    }
}

bool Exchange::hasWholeAnswer()
{
    const std::size_t headEnd = m_received.find("\r\n\r\n");
    if (headEnd == std::string::npos) {
        return false;
    }
    // "HTTP/1.1 200 OK"
    const std::size_t space = m_received.find(' ');
    m_answer.status = space < headEnd ? std::atoi(m_received.c_str() + space + 1) : 0;
    const std::size_t bodyStart = headEnd + 4;
    m_answer.body = m_received.substr(bodyStart);
    const auto length = contentLength(m_received.substr(0, headEnd));
    if (!length) {
        return false;
    }
    m_answer.body.resize(std::min(m_answer.body.size(), *length));
    return m_received.size() - bodyStart >= *length;
}

Answer post(int port, const std::string& body, Clock::time_point deadline)
{
    Exchange exchange(port, body);
    exchange.start();
    while (!exchange.isDone()) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) {
            exchange.giveUp();
            break;
        }
        pollfd waiting{.fd = exchange.socket(), .events = exchange.events(), .revents = 0};
        if (poll(&waiting, 1, static_cast<int>(left) + 1) > 0) {
            exchange.onReady(waiting.revents);
        }
    }
    return exchange.answer();
}
