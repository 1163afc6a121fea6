// One HTTP POST to a server on the loopback address, on a socket that never blocks, so that one thread can drive many
// at once. Each exchange has a connection of its own, which it asks the server to close after the answer.
#pragma once

#include <chrono>
#include <string>

using Clock = std::chrono::steady_clock;

double secondsBetween(Clock::time_point start, Clock::time_point end);

struct Answer {
    enum class Outcome {
        Pending,
        /// A whole HTTP answer came, with any status.
        Answered,
        /// The server reset the connection.
        Reset,
        /// The server closed the connection before the whole answer.
        Cut,
        /// No connection could be made, or no socket had.
        Unreachable,
        /// The deadline passed first.
        Late,
        /// This side closed the connection before the answer came.
        Abandoned,
    };

    Outcome outcome = Outcome::Pending;
    int status = 0;
    std::string body;
    Clock::time_point sentAt;
    Clock::time_point endedAt;

    bool isOk() const { return outcome == Outcome::Answered && status == 200; }
    double seconds() const { return secondsBetween(sentAt, endedAt); }
};

class Exchange {
public:
    Exchange(int port, const std::string& body);
    ~Exchange();
    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;

    /// Opens the connection; the request goes as soon as it is made.
    void start();
    int socket() const { return m_socket; }
    /// What to wait for with poll(2); 0 once done.
    short events() const;
    void onReady(short revents);
    void giveUp();
    /// Closes the connection as a client that has gone would.
    void abandon();

    bool isDone() const { return m_answer.outcome != Answer::Outcome::Pending; }
    const Answer& answer() const { return m_answer; }

private:
    enum class Step { Connecting, Writing, Reading };

    void finish(Answer::Outcome outcome);
    void write();
    void read();
    /// True once the bytes read hold a whole answer, which is then parsed.
    bool hasWholeAnswer();

    int m_port;
    std::string m_request;
    std::size_t m_written = 0;
    std::string m_received;
    int m_socket = -1;
    Step m_step = Step::Connecting;
    Answer m_answer;
};

/// Runs one exchange to its end or to the deadline.
Answer post(int port, const std::string& body, Clock::time_point deadline);

/// A non-blocking TCP socket connecting to 127.0.0.1:`port`; -1 if no socket could be had or the connection is refused.
int connectToLoopback(int port);
