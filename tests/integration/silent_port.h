#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace quorvane::testing {

// A port that accepts connections but never says a word, as a hung server would.
class SilentPort {
  public:
    SilentPort() : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        auto* raw = reinterpret_cast<sockaddr*>(&address);
        if (socket_ >= 0 && ::bind(socket_, raw, length) == 0 && ::listen(socket_, 4) == 0 &&
            ::getsockname(socket_, raw, &length) == 0) {
            port_ = ntohs(address.sin_port);
        }
    }
    ~SilentPort() {
        if (socket_ >= 0) {
            ::close(socket_);
        }
    }
    SilentPort(const SilentPort&) = delete;
    SilentPort& operator=(const SilentPort&) = delete;

    int port() const { return port_; }  // 0 when the socket could not be set up

  private:
    int socket_;
    int port_ = 0;
};

}  // namespace quorvane::testing
