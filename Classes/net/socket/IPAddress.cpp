/*
 * Resolves host names and converts addresses between IPv4 and IPv4-mapped IPv6, keeping either
 * form in one 16-byte array. SetHostName and the conversion to IPv4 both store through SetAddress,
 * which leaves the bytes behind an IPv4 address at zero. The defaulted comparison relies on that,
 * since it looks at the whole array.
 */
#include "net/socket/IPAddress.h"

#include <arpa/inet.h>
#include <netdb.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "net/socket/SocketException.h"

namespace {

constexpr std::array<uint8_t, 12> kMappedPrefix{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF};

SocketException resolverFailure(int error) {
    switch (error) {
        case EAI_NONAME: return SocketException(SocketException::BadHostName);
        case EAI_NODATA:
        case EAI_ADDRFAMILY: return SocketException(SocketException::NoAddress);
        case EAI_AGAIN:
        case EAI_FAIL: return SocketException(SocketException::DnsError);
        default: return SocketException(SocketException::Unknown, error);
    }
}

}  // namespace

void IPAddress::SetHostName(const std::string& name, bool ipv6) {
    const addrinfo hints{.ai_family = ipv6 ? AF_INET6 : AF_INET, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    // The hints admit one address family, so the first result can be cast to that family's
    // sockaddr below.
    if (const int error = getaddrinfo(name.c_str(), nullptr, &hints, &found)) throw resolverFailure(error);
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> owner(found, freeaddrinfo);
    if (ipv6) {
        SetAddress(&reinterpret_cast<const sockaddr_in6*>(found->ai_addr)->sin6_addr, true);
    } else {
        SetAddress(&reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr, false);
    }
}

void IPAddress::SetAddress(const void* address, bool ipv6) {
    m_ipv6 = ipv6;
    m_bytes = {};
    // bytes() takes its size from m_ipv6, so the flag must be set first: 4 bytes are copied for
    // IPv4, 16 for IPv6.
    std::memcpy(m_bytes.data(), address, bytes().size());
}

void IPAddress::ConvertToAddressFamily(int family) {
    if (family != AF_INET && family != AF_INET6) throw SocketException(SocketException::ProtocolTypeUnsupported);
    if ((family == AF_INET6) == m_ipv6) return;
    // A copy is needed because SetAddress clears m_bytes before it reads its source.
    const auto old = m_bytes;
    if (m_ipv6) {
        if (!isMapped()) throw SocketException(SocketException::NotMappedAddress);
        SetAddress(&old[kMappedPrefix.size()], false);
    } else {
        // The inner copy returns the position after the 12-byte prefix, so the four IPv4 bytes
        // land at indexes 12 to 15.
        std::copy_n(old.begin(), sizeof(in_addr), std::ranges::copy(kMappedPrefix, m_bytes.begin()).out);
        m_ipv6 = true;
    }
}

std::span<const uint8_t> IPAddress::bytes() const {
    return {m_bytes.data(), m_ipv6 ? sizeof(in6_addr) : sizeof(in_addr)};
}

std::string IPAddress::GetUnmappedAddressString() const {
    IPAddress plain = *this;
    if (isMapped()) plain.ConvertToAddressFamily(AF_INET);
    char text[INET6_ADDRSTRLEN];
    return inet_ntop(plain.m_ipv6 ? AF_INET6 : AF_INET, plain.m_bytes.data(), text, sizeof text);
}

bool IPAddress::isMapped() const {
    return m_ipv6 && std::equal(kMappedPrefix.begin(), kMappedPrefix.end(), m_bytes.begin());
}
