#include "support/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace testing_support {

namespace {

/// Waits up to 50 ms for `fd` to be readable; false when the wait ran out.
bool Readable(int fd) {
    pollfd p{fd, POLLIN, 0};
    return poll(&p, 1, 50) > 0;
}

std::string ReasonOf(int status) {
    switch (status) {
    case 200: return "OK";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

} // namespace

LoopbackHttpServer::LoopbackHttpServer() {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    if (listener_ < 0) throw std::runtime_error("socket");
    int yes = 1;
    setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    if (bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(listener_, 8) != 0) {
        close(listener_);
        throw std::runtime_error("bind");
    }
    socklen_t length = sizeof address;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    stopping_ = true;
    thread_.join();
    close(listener_);
}

std::string LoopbackHttpServer::url() const { return "http://127.0.0.1:" + std::to_string(port_); }

void LoopbackHttpServer::Answer(const std::string& path, Reply reply) {
    std::lock_guard lock(mutex_);
    answers_[path] = std::move(reply);
}

std::vector<std::string> LoopbackHttpServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

void LoopbackHttpServer::Serve() {
    while (!stopping_) {
        if (!Readable(listener_)) continue;
        const int client = accept(listener_, nullptr, nullptr);
        if (client < 0) continue;
        Handle(client);
        close(client);
    }
}

void LoopbackHttpServer::Handle(int client) {
    std::string request;
    while (!stopping_ && request.find("\r\n\r\n") == std::string::npos && request.size() < 8192) {
        if (!Readable(client)) continue;
        char buffer[1024];
        const ssize_t n = recv(client, buffer, sizeof buffer, 0);
        if (n <= 0) return;
        request.append(buffer, static_cast<std::size_t>(n));
    }
    const auto start = request.find(' ');
    const auto end = request.find(' ', start + 1);
    const std::string path = start == std::string::npos ? "" : request.substr(start + 1, end - start - 1);

    Reply answer{404, "", false};
    {
        std::lock_guard lock(mutex_);
        requests_.push_back(path);
        if (auto it = answers_.find(path); it != answers_.end()) answer = it->second;
    }
    if (answer.hang) {
        while (!stopping_) Readable(client);
        return;
    }
    const std::string response = "HTTP/1.1 " + std::to_string(answer.status) + " " + ReasonOf(answer.status) +
                                 "\r\nContent-Type: text/plain\r\nContent-Length: " +
                                 std::to_string(answer.body.size()) + "\r\nConnection: close\r\n\r\n" + answer.body;
    send(client, response.data(), response.size(), MSG_NOSIGNAL);
}

} // namespace testing_support
