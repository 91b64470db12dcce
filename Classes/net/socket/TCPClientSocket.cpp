/*
 * Connects to a server under a time limit and then moves bytes over the connection with blocking
 * calls. The public constructor creates a non-blocking socket, starts to connect, waits in
 * awaitConnection and only then switches the socket to blocking mode. Failures while creating,
 * connecting and sending are mapped from errno to exception codes, each step with its own table,
 * whereas RecvData reports an error as an empty result. The object owns the descriptor until the
 * destructor closes it.
 */
#include "net/socket/TCPClientSocket.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>

#include "net/socket/IPAddress.h"
#include "net/socket/SocketException.h"

namespace {

constexpr int kConnectTimeoutMs = 10'000;
constexpr int kStopCheckMs = 100;

using Codes = std::map<int, SocketException::Code>;
using enum SocketException::Code;

// An error that the table lacks becomes Unknown; the system error goes along in either case.
[[noreturn]] void fail(int systemError, const Codes& codes) {
    const auto found = codes.find(systemError);
    throw SocketException(found == codes.end() ? Unknown : found->second, systemError);
}

[[noreturn]] void failToCreate(int systemError) {
    fail(systemError, {{ENOMEM, NoMemory},
                       {EACCES, CreateDenied},
                       {EINVAL, ProtocolUnknown},
                       {ENFILE, NoKernelMemory},
                       {EMFILE, NoDescriptors},
                       {EPROTONOSUPPORT, ProtocolTypeUnsupported},
                       {EAFNOSUPPORT, ProtocolTypeUnsupported},
                       {ESOCKTNOSUPPORT, ProtocolTypeUnsupported}});
}

[[noreturn]] void failToConnect(int systemError) {
    fail(systemError, {{EBADF, BadDescriptor},
                       {ENOTSOCK, BadDescriptor},
                       {EACCES, BroadcastDisabled},
                       {EFAULT, BadPointer},
                       {EAFNOSUPPORT, WrongFamily},
                       {EADDRINUSE, AddressInUse},
                       {ENETUNREACH, NetworkUnreachable},
                       {EISCONN, AlreadyConnected},
                       {ETIMEDOUT, ConnectTimedOut},
                       {ECONNREFUSED, Refused},
                       {EHOSTUNREACH, HostUnreachable},
                       {EALREADY, StillConnecting}});
}

[[noreturn]] void failToSend(int systemError) {
    fail(systemError, {{EBADF, BadDescriptor},
                       {ENOTSOCK, BadDescriptor},
                       {ENOMEM, NoKernelMemory},
                       {ENOBUFS, NoKernelMemory},
                       {EFAULT, BadPointer},
                       {EINVAL, BadArgument},
                       {EPIPE, NotConnected},
                       {ECONNREFUSED, NotConnected},
                       {EMSGSIZE, MessageTooBig},
                       {EHOSTUNREACH, HostUnreachable}});
}

int startConnecting(int descriptor, const IPAddress& address, int port) {
    const auto bytes = address.bytes();
    const uint16_t networkPort = htons(static_cast<uint16_t>(port));
    if (address.isIPv6()) {
        sockaddr_in6 target{.sin6_family = AF_INET6, .sin6_port = networkPort};
        std::memcpy(&target.sin6_addr, bytes.data(), sizeof target.sin6_addr);
        return connect(descriptor, reinterpret_cast<sockaddr*>(&target), sizeof target);
    }
    sockaddr_in target{.sin_family = AF_INET, .sin_port = networkPort};
    std::memcpy(&target.sin_addr, bytes.data(), sizeof target.sin_addr);
    return connect(descriptor, reinterpret_cast<sockaddr*>(&target), sizeof target);
}

}  // namespace

TCPClientSocket::TCPClientSocket(bool ipv6)
    : m_descriptor(socket(ipv6 ? AF_INET6 : AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {
    // The destructor does not run after a throw here, and there is no descriptor to close.
    if (m_descriptor < 0) failToCreate(errno);
}

// Delegating makes the destructor close the descriptor when connecting throws.
TCPClientSocket::TCPClientSocket(const IPAddress& address, int port, std::stop_token stop)
    : TCPClientSocket(address.isIPv6()) {
    // EINPROGRESS is the usual answer of a non-blocking connect; the outcome then comes from
    // awaitConnection.
    if (startConnecting(m_descriptor, address, port) != 0 && errno != EINPROGRESS) failToConnect(errno);
    awaitConnection(stop);
    fcntl(m_descriptor, F_SETFL, fcntl(m_descriptor, F_GETFL) & ~O_NONBLOCK);
    // Requests are small and most get no reply, so they must not wait for one another's acknowledgement.
    const int on = 1;
    setsockopt(m_descriptor, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

TCPClientSocket::~TCPClientSocket() {
    close(m_descriptor);
}

void TCPClientSocket::awaitConnection(const std::stop_token& stop) {
    pollfd watch{.fd = m_descriptor, .events = POLLOUT};
    // Waits in slices of 100 ms so that a stop request is noticed soon. The check follows a slice
    // that is not yet added to the sum, so a silent server fails after 101 slices, about 10.1
    // seconds. A stop request ends in the same ConnectTimedOut.
    for (int waited = 0; poll(&watch, 1, kStopCheckMs) <= 0; waited += kStopCheckMs) {
        if (waited >= kConnectTimeoutMs || stop.stop_requested()) failToConnect(ETIMEDOUT);
    }
    int error = 0;
    socklen_t size = sizeof error;
    // The socket also turns writable when connecting has failed, so SO_ERROR has to tell; 0 means
    // connected.
    if (getsockopt(m_descriptor, SOL_SOCKET, SO_ERROR, &error, &size) != 0) error = errno;
    if (error != 0) failToConnect(error);
}

void TCPClientSocket::SendData(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = send(m_descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (written >= 0) {
            // send() may take only a part: if 600 of 1000 bytes go out, the next turn offers the
            // other 400.
            bytes.remove_prefix(static_cast<size_t>(written));
        } else if (errno != EINTR) {
            failToSend(errno);
        }
    }
}

std::string_view TCPClientSocket::RecvData(std::span<char> buffer) {
    for (;;) {
        const ssize_t count = recv(m_descriptor, buffer.data(), buffer.size(), 0);
        // With a non-empty buffer, a count of 0 means that the peer has closed its side; it gives
        // the same empty view as an error.
        if (count >= 0) return {buffer.data(), static_cast<size_t>(count)};
        if (errno != EINTR) return {};
    }
}

bool TCPClientSocket::hasInput(bool wait) const {
    pollfd watch{.fd = m_descriptor, .events = POLLIN};
    // An ended connection also makes poll() return above 0, because recv() would then return at
    // once.
    return poll(&watch, 1, wait ? -1 : 0) > 0;
}

void TCPClientSocket::Shutdown() {
    // Leaves the descriptor open, so its number cannot be reused while another thread is still in
    // a call on it.
    shutdown(m_descriptor, SHUT_RDWR);
}
