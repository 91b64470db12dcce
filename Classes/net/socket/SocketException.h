/*
 * Carries a failure as a code, the system error behind it and a message that is built in the
 * constructor and handed out by what().
 */
#pragma once

#include <exception>
#include <string>

// A failure of name resolution or of a socket call.
class SocketException : public std::exception {
public:
    // The values count up from 0 and serve as indexes into the message table, so a new code needs
    // its text at the same place there.
    enum Code : int {
        BadHostName,
        NoAddress,
        DnsError,
        ProtocolTypeUnsupported,
        NoKernelMemory,
        NotMappedAddress,
        NoDescriptors,
        CreateDenied,
        NoMemory,
        ProtocolUnknown,
        BadDescriptor,
        BadPointer,
        AlreadyConnected,
        Refused,
        ConnectTimedOut,
        NetworkUnreachable,
        HostUnreachable,
        AddressInUse,
        InProgress,
        StillConnecting,
        WrongFamily,
        BroadcastDisabled,
        AlreadyBound,
        PortDenied,
        CannotListen,
        CannotAccept,
        NothingToAccept,
        Firewalled,
        NotConnected,  // also reset, closed or a broken pipe
        WouldBlock,
        Interrupted,
        BadArgument,
        MessageTooBig,
        NotBound,
        OptionUnsupported,
        // Must stay last: it is the upper bound for codes that have a message.
        Unknown,
    };

    explicit SocketException(int code, int systemError = 0);

    int code() const { return m_code; }
    // The errno behind the failure, or 0.
    int systemError() const { return m_systemError; }
    // The pointer is valid only as long as this exception object lives.
    const char* what() const noexcept override { return m_text.c_str(); }

private:
    int m_code;
    int m_systemError;
    std::string m_text;
};
