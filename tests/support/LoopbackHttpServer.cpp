/*
 * Serves scripted replies on a loopback port from a single thread, which accepts a client, reads
 * its request, records it, answers and closes. Tests script replies and read the record from their
 * own thread, so one mutex guards both. Waiting is cut into short polls, so that the thread soon
 * sees the stop flag the destructor sets before joining.
 */
#include "support/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace testing_support {

namespace {

/// Waits up to 50 ms for `fd` to be readable; false when the wait ran out.
bool Readable(int fd) {
    // Poll also reports hang-ups and errors, which count as readable here; the accept or recv that
    // follows then returns the failure.
    pollfd p{fd, POLLIN, 0};
    return poll(&p, 1, 50) > 0;
}

constexpr std::size_t kMaxHeadBytes = 8192;
constexpr std::size_t kMaxBodyBytes = 1 << 20;

/// The value of header `name` (case-insensitive) in `head`, trimmed; empty when absent.
std::string HeaderValue(const std::string& head, const std::string& name) {
    // Starting at the first line break skips the request line.
    std::size_t lineStart = head.find("\r\n");
    while (lineStart != std::string::npos && lineStart + 2 < head.size()) {
        lineStart += 2;
        const std::size_t lineEnd = head.find("\r\n", lineStart);
        const std::string line = head.substr(lineStart, lineEnd - lineStart);
        const std::size_t colon = line.find(':');
        // Comparing lengths first keeps a shorter name from matching the start of a longer one.
        if (colon == name.size() && strncasecmp(line.c_str(), name.c_str(), name.size()) == 0) {
            const std::size_t first = line.find_first_not_of(' ', colon + 1);
            return first == std::string::npos ? "" : line.substr(first);
        }
        lineStart = lineEnd;
    }
    return "";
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
    // Port 0 lets the system pick a free port, which getsockname reads back below.
    address.sin_port = 0;
    if (bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(listener_, 8) != 0) {
        close(listener_);
        throw std::runtime_error("bind");
    }
    socklen_t length = sizeof address;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    // Started last, as Serve uses the listener at once.
    thread_ = std::thread([this] { Serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    // The order matters: the thread polls the listener until it has been joined, so the descriptor
    // may be closed only afterwards.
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
    std::vector<std::string> paths;
    for (const Received& request : received_) paths.push_back(request.path);
    return paths;
}

std::vector<LoopbackHttpServer::Received> LoopbackHttpServer::received() const {
    std::lock_guard lock(mutex_);
    return received_;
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

bool LoopbackHttpServer::ReadMore(int client, std::string& request) const {
    while (!stopping_) {
        if (!Readable(client)) continue;
        char buffer[1024];
        const ssize_t n = recv(client, buffer, sizeof buffer, 0);
        // Zero means the client closed, a negative value an error; either ends the request.
        if (n <= 0) return false;
        request.append(buffer, static_cast<std::size_t>(n));
        return true;
    }
    return false;
}

void LoopbackHttpServer::Handle(int client) {
    std::string request;
    std::size_t headEnd = std::string::npos;
    while ((headEnd = request.find("\r\n\r\n")) == std::string::npos && request.size() < kMaxHeadBytes) {
        if (!ReadMore(client, request)) return;
    }
    // The head passed its size limit without a blank line, so the connection is dropped with no
    // reply and no record.
    if (headEnd == std::string::npos) return;
    const std::string head = request.substr(0, headEnd);
    Received received;
    const auto start = head.find(' ');
    const auto end = head.find(' ', start + 1);
    received.method = start == std::string::npos ? "" : head.substr(0, start);
    // For "GET /a HTTP/1.1" the spaces are at 3 and 6, so the path is the 6 - 3 - 1 = 2 characters
    // "/a".
    received.path = start == std::string::npos ? "" : head.substr(start + 1, end - start - 1);
    received.contentType = HeaderValue(head, "Content-Type");
    // A missing or non-numeric length parses as 0, meaning no body; larger claims are cut to the
    // body limit.
    const std::size_t length =
        std::min<std::size_t>(std::strtoull(HeaderValue(head, "Content-Length").c_str(), nullptr, 10), kMaxBodyBytes);
    // Part of the body may have arrived with the head; the 4 is the blank line's "\r\n\r\n".
    while (request.size() - headEnd - 4 < length) {
        if (!ReadMore(client, request)) return;
    }
    received.body = request.substr(headEnd + 4, length);

    // Used for a path with no scripted reply.
    Reply answer{404, "", false};
    {
        std::lock_guard lock(mutex_);
        if (auto it = answers_.find(received.path); it != answers_.end()) answer = it->second;
        // Moved only after the lookup has used the path, and recorded before the reply goes out,
        // so a client that has its answer can already find its request.
        received_.push_back(std::move(received));
    }
    if (answer.hang) {
        while (!stopping_) Readable(client);
        return;
    }
    const std::string response =
        "HTTP/1.1 " + std::to_string(answer.status) + " " + ReasonOf(answer.status) +
        "\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(answer.body.size()) +
        "\r\nConnection: close\r\n\r\n" + answer.body;
    // MSG_NOSIGNAL keeps a client that has gone away from killing the test process with SIGPIPE.
    send(client, response.data(), response.size(), MSG_NOSIGNAL);
}

} // namespace testing_support
