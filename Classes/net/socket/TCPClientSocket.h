#pragma once

#include <span>
#include <stop_token>
#include <string_view>

class IPAddress;

// A connected TCP socket with blocking calls. One thread may send while another receives, and any may shut it down.
class TCPClientSocket {
public:
    // Connects, or throws SocketException; a stop request gives up early.
    TCPClientSocket(const IPAddress& address, int port, std::stop_token stop = {});
    TCPClientSocket(const TCPClientSocket&) = delete;
    TCPClientSocket& operator=(const TCPClientSocket&) = delete;
    ~TCPClientSocket();

    // Writes every byte, or throws SocketException. A broken pipe raises no signal.
    void SendData(std::string_view bytes);
    // Waits for bytes and returns those read into the buffer; none once the connection has ended, for any reason.
    std::string_view RecvData(std::span<char> buffer);
    // Whether RecvData would return at once; with `wait`, blocks until it would.
    bool hasInput(bool wait) const;
    // Ends the connection, which also ends the calls that wait on it.
    void Shutdown();

private:
    explicit TCPClientSocket(bool ipv6);
    void awaitConnection(const std::stop_token& stop);

    int m_descriptor;
};
