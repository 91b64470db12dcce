/*
 * Turns an error code into its message once, while the exception is built. The constructor passes
 * its arguments to describe(), which picks the text by index, and stores the finished string, so
 * what() has nothing left to format and cannot throw.
 */
#include "net/socket/SocketException.h"

#include <fmt/core.h>

namespace {

// Indexed by SocketException::Code, so the entries must stand in the order of the enumerators:
// NotMappedAddress is 5 and picks the sixth text.
constexpr const char* kTexts[] = {
    "Specified Host Name is Invalid",
    "No IP Address for this host",
    "DNS Error - Try again later",
    "Protocol Type not Supported",
    "Out of Kernel Memory",
    "IP Address is not an IPv4-mapped IPv6 address, cannot convert it to an IPv4 address",
    "No Descriptors left for Socket",
    "Permission to create Socket denied",
    "Out of Memory Error",
    "Protocol unknown or not available",
    "Bad Socket Descriptor",
    "Pointer is outside the user's address space",
    "The socket is already connected",
    "Server refused the Connection",
    "Timeout while attempting connection",
    "The Network is unreachable",
    "The specified IP Host is unreachable",
    "The provided Address is already in use",
    "Socket is Non-Blocking, operation currently in progress",
    "Socket is Non-Blocking, previous connect still in progress",
    "Incorrect Address Family",
    "Broadcast flag was not enabled",
    "The socket is already bound to an address",
    "Permission to Access the specified Port Number is denied",
    "Listen Operation not Supported on this Socket",
    "Cannot Accept Connection - not a TCP Socket",
    "Socket is Non-Blocking, no pending connections",
    "Firewall rules forbid connection",
    "Illegal operation on an unconnected Socket",
    "Socket is Non-Blocking, requested operation would block",
    "The send/receive was interrupted by a signal",
    "An invalid argument was presented",
    "Message too Big for atomic transmission",
    "Local Socket is not bound to an address/port number",
    "This options is unsupported at the specified Code Level",
    "An unknown error occured",
};
// Catches a missing or extra text, but not two that are swapped.
static_assert(std::size(kTexts) == SocketException::Unknown + 1);

std::string describe(int code, int systemError) {
    // The code is a plain int, so a value outside the table is possible; it gives an empty
    // message.
    if (code < 0 || code > SocketException::Unknown) return {};
    // Unknown with system error 5 ends in "(errno = 0x00000005)"; for other codes the number is
    // left to systemError().
    if (code == SocketException::Unknown && systemError != 0) {
        return fmt::format("{} (errno = 0x{:08x})\n", kTexts[code], static_cast<unsigned>(systemError));
    }
    return fmt::format("{}\n", kTexts[code]);
}

}  // namespace

SocketException::SocketException(int code, int systemError)
    : m_code(code), m_systemError(systemError), m_text(describe(code, systemError)) {}
