#pragma once

#include <array>
#include <cstddef>
#include <deque>
#include <memory>
#include <vector>

namespace TF50 {

/// The line to the program that started this one: an inherited `SOCK_SEQPACKET` socket on which each message
/// is one packet. Nothing here blocks, and a host that has gone away is merely silent.
class HostSocket {
public:
    using Message = std::array<char, 8>;

    /// What has arrived since the last `Poll`.
    struct Arrivals {
        std::vector<Message> messages;
        /// The sizes of the packets of another size than a message's, which are dropped.
        std::vector<size_t> dropped;
    };

    /// Takes a file descriptor over. Null, with the descriptor left alone, when it is not such a socket.
    static std::unique_ptr<HostSocket> Adopt(int descriptor);

    explicit HostSocket(int descriptor) : m_descriptor(descriptor) {}
    HostSocket(const HostSocket&) = delete;
    HostSocket& operator=(const HostSocket&) = delete;
    ~HostSocket();

    /// What the host has no room for yet is kept, in order, for the next `Post` or `Poll`.
    void Post(const Message& message);
    Arrivals Poll();

    /// Whether the host has closed its end, or the line has failed. From then on nothing is sent, and nothing
    /// arrives.
    bool IsClosed() const { return m_closed; }
    /// The system's error that broke the line; 0 when the host closed its end.
    int GetError() const { return m_error; }

private:
    void Flush();
    bool HasHungUp() const;
    void Close(int error);

    int m_descriptor;
    std::deque<Message> m_unsent;
    bool m_closed = false;
    int m_error = 0;
};

} // namespace TF50
