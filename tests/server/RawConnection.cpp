/*
 * Talks to a port on the loopback address over a plain TCP socket, so that a test decides which
 * bytes go out and when each direction ends. Reading goes through one step that polls and then
 * takes up to 4096 bytes. `receiveAll` repeats it until the end of the stream or the deadline,
 * while `isClosed` does it once and throws the bytes away, so arriving data counts as still open.
 */
#include "server/RawConnection.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>

RawConnection::RawConnection(int port) : m_socket(socket(AF_INET, SOCK_STREAM, 0))
{
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(connect(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
}

RawConnection::~RawConnection()
{
    close();
}

bool RawConnection::send(std::string_view bytes)
{
    // Without MSG_NOSIGNAL, writing to a connection the server has closed would raise SIGPIPE and
    // end the test program.
    return ::send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
}

void RawConnection::shutDownSending()
{
    shutdown(m_socket, SHUT_WR);
}

void RawConnection::close()
{
    if (m_socket >= 0) {
        ::close(m_socket);
        // Makes a second call harmless; the destructor calls this again, when the number may
        // already belong to another descriptor.
        m_socket = -1;
    }
}

std::string RawConnection::receiveAll(std::chrono::milliseconds bound)
{
    std::string received;
    const auto end = std::chrono::steady_clock::now() + bound;
    while (std::chrono::steady_clock::now() < end && receive(end - std::chrono::steady_clock::now(), received)) {
    }
    return received;
}

bool RawConnection::isClosed(std::chrono::milliseconds bound)
{
    std::string ignored;
    return !receive(bound, ignored);
}

bool RawConnection::receive(std::chrono::steady_clock::duration bound, std::string& received)
{
    pollfd readable{.fd = m_socket, .events = POLLIN};
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(bound).count();
    // Nothing within the bound still counts as open; callers watch the clock themselves.
    if (poll(&readable, 1, static_cast<int>(std::max<long>(millis, 0))) <= 0) {
        return true;
    }
    std::array<char, 4096> bytes{};
    const auto size = recv(m_socket, bytes.data(), bytes.size(), 0);
    if (size <= 0) {
        return false;
    }
    received.append(bytes.data(), static_cast<std::size_t>(size));
    return true;
}

std::string postRequest(const std::string& body)
{
    return "POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}
