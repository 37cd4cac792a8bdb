#pragma once

#include <array>
#include <deque>
#include <memory>
#include <vector>

namespace TF50 {

/// The line to the program that started this one: an inherited `SOCK_SEQPACKET` socket on which each message
/// is one packet. Nothing here blocks, and a host that has gone away is merely silent.
class HostSocket {
public:
    using Message = std::array<char, 8>;

    /// Takes a file descriptor over. Null, with the descriptor left alone, when it is not such a socket.
    static std::unique_ptr<HostSocket> Adopt(int descriptor);

    explicit HostSocket(int descriptor) : m_descriptor(descriptor) {}
    HostSocket(const HostSocket&) = delete;
    HostSocket& operator=(const HostSocket&) = delete;
    ~HostSocket();

    /// What the host has no room for yet is kept, in order, for the next `Post` or `Poll`.
    void Post(const Message& message);
    /// The messages that have arrived. Packets of another size are dropped.
    std::vector<Message> Poll();

private:
    void Flush();

    int m_descriptor;
    std::deque<Message> m_unsent;
};

} // namespace TF50
