#include "core/platform/hostsocket.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace TF50 {
namespace {

/// Keeps a host that never stops talking from holding up the frame.
constexpr int kMaxPacketsPerPoll = 256;

} // namespace

std::unique_ptr<HostSocket> HostSocket::Adopt(int descriptor)
{
    int type = 0;
    socklen_t size = sizeof(type);
    if (getsockopt(descriptor, SOL_SOCKET, SO_TYPE, &type, &size) != 0 || type != SOCK_SEQPACKET) {
        return nullptr;
    }
    // A browser that the game opens must not keep the line up after the game has ended.
    fcntl(descriptor, F_SETFD, FD_CLOEXEC);
    return std::make_unique<HostSocket>(descriptor);
}

HostSocket::~HostSocket()
{
    // Closing with packets unread would reset the line under a host that is still reading.
    Poll();
    close(m_descriptor);
}

void HostSocket::Post(const Message& message)
{
    m_unsent.push_back(message);
    Flush();
}

std::vector<HostSocket::Message> HostSocket::Poll()
{
    Flush();
    std::vector<Message> messages;
    for (int packet = 0; packet < kMaxPacketsPerPoll; ++packet) {
        Message message{};
        const ssize_t size = recv(m_descriptor, message.data(), message.size(), MSG_DONTWAIT | MSG_TRUNC);
        if (size <= 0) {
            break;
        }
        if (size == std::ssize(message)) {
            messages.push_back(message);
        }
    }
    return messages;
}

void HostSocket::Flush()
{
    while (!m_unsent.empty()) {
        const Message& message = m_unsent.front();
        if (send(m_descriptor, message.data(), message.size(), MSG_DONTWAIT | MSG_NOSIGNAL) < 0 &&
            errno == EAGAIN) {
            return;
        }
        m_unsent.pop_front();
    }
}

} // namespace TF50
