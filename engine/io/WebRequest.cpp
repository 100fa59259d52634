/*
 * Turns a URL, with or without form fields, into one blocking curl transfer on a detached thread
 * and brings the outcome back to the main thread. Get and PostForm both go through Start, whose
 * thread executes Run; Run calls Perform and posts Finish with the result. Shared pointers held by
 * the thread and then by the posted task keep the request alive, so a caller may drop its own. The
 * result and the done flag are written in Finish alone, so they need no lock.
 */
#include "engine/io/WebRequest.h"

#include "engine/io/MainThread.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>
#include <thread>

namespace engine {

namespace {

// Raised before the thread starts and lowered after Run has posted, so 0 means each started
// request has queued its answer, though its handler may not have run yet.
std::atomic<int> pending{0};

// Global curl setup has to finish before a handle is created; call_once makes simultaneous first
// requests wait for it.
void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Body {
    std::string text;
    bool tooLong = false;
};

// Receives the answer chunk by chunk. The test precedes the append, so a body of exactly 1,048,576
// bytes passes and one more byte sets tooLong.
std::size_t Append(char* data, std::size_t size, std::size_t count, void* user) {
    auto* body = static_cast<Body*>(user);
    const std::size_t bytes = size * count;
    if (body->text.size() + bytes > WebRequest::kMaxBodyBytes) {
        body->tooLong = true;
        return 0; // makes curl stop with a write error
    }
    body->text.append(data, bytes);
    return bytes;
}

/// The request's method and body: a GET, or a form POST of `formBody`.
struct Payload {
    bool post = false;
    const std::string* formBody = nullptr;
};

WebResult Perform(const std::string& url, float timeOutSeconds, Payload payload) {
    WebResult result;
    CURL* curl = curl_easy_init();
    if (!curl) {
        result.error = "Cannot create the request";
        return result;
    }
    Body body;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // Keeps curl from using signals for time-outs, which do not mix with worker threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // A redirect comes back as it is: a 302 is below 400 and so counts as success.
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Append);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    curl_slist* headers = nullptr;
    if (payload.post) {
        headers = curl_slist_append(headers, "Content-Type: application/x-www-form-urlencoded");
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
        // curl keeps this pointer without copying the text, so the string must outlive the
        // transfer; it belongs to the request, which the thread holds.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, payload.formBody->c_str());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(payload.formBody->size()));
    }
    if (timeOutSeconds > 0.0f) {
        // At least 1 ms (0 would mean no limit) and at most a day.
        const double ms = std::clamp(std::ceil(static_cast<double>(timeOutSeconds) * 1000.0), 1.0, 86'400'000.0);
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(ms));
    }
    const CURLcode code = curl_easy_perform(curl);
    // Read before cleanup, which destroys the handle. The header list is freed after it, because
    // the handle refers to the list until then.
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.status);
    curl_easy_cleanup(curl);
    curl_slist_free_all(headers);

    // Checked first, since curl reports the stopped transfer as a mere write error.
    if (body.tooLong) {
        result.error = "Answer too long";
    } else if (code != CURLE_OK) {
        result.error = curl_easy_strerror(code);
    } else if (result.status >= 400) {
        result.error = "HTTP/1.1 " + std::to_string(result.status);
    }
    if (result.ok()) result.body = std::move(body.text);
    return result;
}

} // namespace

WebRequest::WebRequest(std::string url, float timeOutSeconds, Completion onDone)
    : url_(std::move(url)), timeOutSeconds_(timeOutSeconds), onDone_(std::move(onDone)) {}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url, float timeOutSeconds, Completion onDone) {
    return Start(std::move(url), {}, false, timeOutSeconds, std::move(onDone));
}

std::shared_ptr<WebRequest> WebRequest::PostForm(std::string url, const FormFields& fields, float timeOutSeconds,
                                                 Completion onDone) {
    return Start(std::move(url), EncodeForm(fields), true, timeOutSeconds, std::move(onDone));
}

std::string WebRequest::EncodeForm(const FormFields& fields) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    const auto append = [](std::string& out, const std::string& text) {
        for (const char c : text) {
            // Unsigned, because a negative char would index outside kHex. The UTF-8 bytes C3 A9
            // become %C3%A9.
            const auto byte = static_cast<unsigned char>(c);
            const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                    (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' ||
                                    byte == '~';
            if (unreserved) {
                out += c;
            } else {
                out += '%';
                out += kHex[byte >> 4];
                out += kHex[byte & 0x0F];
            }
        }
    };
    std::string body;
    for (const auto& [name, value] : fields) {
        // Even an empty name and value add "=", so a non-empty body means that a field came
        // before.
        if (!body.empty()) body += '&';
        append(body, name);
        body += '=';
        append(body, value);
    }
    return body;
}

std::shared_ptr<WebRequest> WebRequest::Start(std::string url, std::string formBody, bool post, float timeOutSeconds,
                                              Completion onDone) {
    InitCurlOnce();
    std::shared_ptr<WebRequest> request(new WebRequest(std::move(url), timeOutSeconds, std::move(onDone)));
    request->post_ = post;
    request->formBody_ = std::move(formBody);
    ++pending;
    std::thread([request] { request->Run(); }).detach();
    return request;
}

void WebRequest::Run() {
    WebResult result = Perform(url_, timeOutSeconds_, Payload{post_, &formBody_});
    auto self = shared_from_this();
    MainThread::Post([self, result = std::move(result)]() mutable { self->Finish(std::move(result)); });
    --pending;
}

void WebRequest::Finish(WebResult result) {
    result_ = std::move(result);
    done_ = true;
    if (onDone_) {
        // done_ is already set, so the handler sees isDone() as true. Moving it out releases its
        // captures after the call, which breaks the cycle if it holds this request.
        Completion onDone = std::move(onDone_);
        onDone(result_);
    }
}

int WebRequest::pendingCount() { return pending.load(); }

} // namespace engine
