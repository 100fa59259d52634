#pragma once
// Web requests on libcurl. A request runs on its own worker thread and is
// answered on the main thread: the worker posts the result to the main-thread
// queue, so `isDone`, the result and the completion handler are only ever seen
// from the main thread, once the frame loop has drained the queue.
//
//   auto request = engine::WebRequest::Get(url, 3.0f);
//   co_await engine::WaitUntil{[r = request.get()] { return r->isDone(); }};
//   if (request->result().ok()) Use(request->result().body);
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

/// Form fields in the order they are sent: (name, value), UTF-8.
using FormFields = std::vector<std::pair<std::string, std::string>>;

struct WebResult {
    /// Empty on success; otherwise why the request failed (transport error,
    /// time-out or an HTTP status of 400 and above).
    std::string error;
    /// HTTP status code, 0 when no answer arrived.
    long status = 0;
    std::string body;

    bool ok() const { return error.empty(); }
};

class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    using Completion = std::function<void(const WebResult&)>;

    /// Largest body read, in bytes; a longer answer fails the request.
    static constexpr std::size_t kMaxBodyBytes = 1 << 20;

    /// Starts a GET of `url` (http or https only). `timeOutSeconds` bounds the
    /// whole request; 0 or less means no limit. `onDone`, when given, runs on
    /// the main thread with the result.
    static std::shared_ptr<WebRequest> Get(std::string url, float timeOutSeconds, Completion onDone = {});

    /// Starts a POST of `fields` to `url` as "application/x-www-form-urlencoded",
    /// with the same limits, worker thread and main-thread answer as Get.
    static std::shared_ptr<WebRequest> PostForm(std::string url, const FormFields& fields, float timeOutSeconds,
                                                Completion onDone = {});
    /// "name=value&..." with every byte of every name and value outside
    /// A-Z a-z 0-9 - . _ ~ written as %XX, so no value can add a field.
    static std::string EncodeForm(const FormFields& fields);

    /// True once the result reached the main thread.
    bool isDone() const { return done_; }
    const WebResult& result() const { return result_; }
    const std::string& url() const { return url_; }

    /// Requests still running on a worker thread (tests wait for 0 before they end).
    static int pendingCount();

private:
    WebRequest(std::string url, float timeOutSeconds, Completion onDone);
    static std::shared_ptr<WebRequest> Start(std::string url, std::string formBody, bool post, float timeOutSeconds,
                                             Completion onDone);
    void Run();
    void Finish(WebResult result);

    std::string url_;
    float timeOutSeconds_;
    bool post_ = false;
    std::string formBody_;
    Completion onDone_;
    WebResult result_;
    bool done_ = false;
};

} // namespace engine
