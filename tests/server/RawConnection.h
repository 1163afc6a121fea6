// A client of the server's HTTP port that sends exactly what it is told, as slowly as it likes, and can leave at any
// point.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

class RawConnection {
public:
    /// Connects to 127.0.0.1 at once; a failure fails the test.
    explicit RawConnection(int port);
    ~RawConnection();
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    /// False once the server no longer takes what is sent.
    bool send(std::string_view bytes);
    /// Stops sending: the server reads the end of the connection, and may still answer.
    void shutDownSending();
    /// Leaves for good.
    void close();

    /// What comes until the server closes, waiting at most `bound` in all.
    std::string receiveAll(std::chrono::milliseconds bound);
    /// Whether the server has closed the connection, waiting at most `bound` for it.
    bool isClosed(std::chrono::milliseconds bound);

private:
    /// False once the connection is closed.
    bool receive(std::chrono::steady_clock::duration bound, std::string& received);

    int m_socket;
};

/// A POST of `body` to the game's path, whole.
std::string postRequest(const std::string& body);
