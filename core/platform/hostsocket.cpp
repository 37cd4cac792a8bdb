#include "core/platform/hostsocket.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace TF50 {
namespace {

/// Keeps a host that never stops talking from holding up the frame.
constexpr int kMaxPacketsPerPoll = 256;

bool IsWouldBlock(int error)
{
    return error == EAGAIN || error == EWOULDBLOCK;
}

/// The errors by which the line says that the host has closed its end.
bool IsHangUp(int error)
{
    return error == EPIPE || error == ECONNRESET || error == ENOTCONN;
}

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
    if (!m_closed) {
        m_unsent.push_back(message);
        Flush();
    }
}

HostSocket::Arrivals HostSocket::Poll()
{
    Flush();
    Arrivals arrivals;
    for (int packet = 0; packet < kMaxPacketsPerPoll && !m_closed; ++packet) {
        Message message{};
        const ssize_t size = recv(m_descriptor, message.data(), message.size(), MSG_DONTWAIT | MSG_TRUNC);
        if (size < 0) {
            if (!IsWouldBlock(errno) && errno != EINTR) {
                Close(IsHangUp(errno) ? 0 : errno);
            }
            break;
        }
        // An empty packet reads as the end of the line does.
        if (size == 0 && HasHungUp()) {
            Close(0);
        } else if (size == std::ssize(message)) {
            arrivals.messages.push_back(message);
        } else {
            arrivals.dropped.push_back(static_cast<size_t>(size));
        }
    }
    return arrivals;
}

void HostSocket::Flush()
{
    while (!m_unsent.empty() && !m_closed) {
        const Message& message = m_unsent.front();
        if (send(m_descriptor, message.data(), message.size(), MSG_DONTWAIT | MSG_NOSIGNAL) < 0) {
            if (IsWouldBlock(errno)) {
                return;
            }
            if (errno != EINTR) {
                Close(IsHangUp(errno) ? 0 : errno);
            }
            continue;
        }
        m_unsent.pop_front();
    }
}

bool HostSocket::HasHungUp() const
{
    pollfd line = {.fd = m_descriptor, .events = POLLIN, .revents = 0};
    return poll(&line, 1, 0) > 0 && (line.revents & POLLHUP) != 0;
}

void HostSocket::Close(int error)
{
    m_closed = true;
    m_error = error;
    m_unsent.clear();
}

} // namespace TF50
