#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

// An IPv4 or IPv6 address; 127.0.0.1 until it is set. Failures throw SocketException and leave it unchanged.
class IPAddress {
public:
    // Resolves a name or a numeric address.
    void SetHostName(const std::string& name, bool ipv6 = false);
    // Takes 4 or 16 bytes in network order.
    void SetAddress(const void* bytes, bool ipv6);
    // Between IPv4 (AF_INET) and its mapped IPv6 form (AF_INET6).
    void ConvertToAddressFamily(int family);

    bool isIPv6() const { return m_ipv6; }
    std::span<const uint8_t> bytes() const;
    // The numeric form; a mapped IPv4 address is given as plain IPv4.
    std::string GetUnmappedAddressString() const;

    bool operator==(const IPAddress&) const = default;

private:
    bool isMapped() const;

    std::array<uint8_t, 16> m_bytes{127, 0, 0, 1};
    bool m_ipv6 = false;
};
