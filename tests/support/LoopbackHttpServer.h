#pragma once
// A tiny HTTP/1.1 server on 127.0.0.1 for tests of web requests: each path is
// answered with a scripted status and body, or held open without an answer
// (to exercise time-outs). It serves one connection at a time on its own
// thread and records every request: method, path, Content-Type and the body
// it read by Content-Length.
#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

class LoopbackHttpServer {
public:
    struct Reply {
        int status = 200;
        std::string body;
        /// Never answer: keep the connection open until the server stops.
        bool hang = false;
    };

    struct Received {
        std::string method;
        std::string path;
        std::string contentType;
        std::string body;
    };

    LoopbackHttpServer();
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    /// "http://127.0.0.1:<port>"
    std::string url() const;
    void Answer(const std::string& path, Reply reply);
    /// The paths requested so far, in order.
    std::vector<std::string> requests() const;
    /// The requests received so far, in order.
    std::vector<Received> received() const;

private:
    void Serve();
    void Handle(int client);
    /// Appends what `client` sends next; false when it closed or the server stops.
    bool ReadMore(int client, std::string& request) const;

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::map<std::string, Reply> answers_;
    std::vector<Received> received_;
    std::thread thread_;
};

} // namespace testing_support
