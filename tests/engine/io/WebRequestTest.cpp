/*
 * Sends real requests to an HTTP server on the loopback interface and checks what the caller gets
 * back. The server is given its answers first, then a request is started, and AwaitAnswer steps
 * the engine until the result is delivered. Tests end by waiting until pendingCount() is 0, so no
 * request is still running when the local server goes away.
 */
#include "engine/io/WebRequest.h"

#include "support/EngineFixture.h"
#include "support/LoopbackHttpServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace {

class WebRequestTest : public testing_support::EngineTest {
protected:
    /// Steps frames until the request is answered (bounded by a wall-clock guard,
    /// since the answer comes from a real socket).
    void AwaitAnswer(const engine::WebRequest& request) {
        // Longer than the time-outs the tests use, so a working request ends first. The loop can
        // also end on this deadline, which is why callers check isDone() before they read the
        // result.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!request.isDone() && std::chrono::steady_clock::now() < deadline) {
            Step();
            std::this_thread::yield();
        }
    }
};

} // namespace

TEST_F(WebRequestTest, AnswersOnTheMainThreadAndTinyTimeOutsStillLimitTheWait) {
    testing_support::LoopbackHttpServer server;
    server.Answer("/ok", {200, "hello", false});
    // The last value makes the server hold the connection without answering, so only the client's
    // time-out can end the request.
    server.Answer("/hang", {200, "", true});
    auto ok = engine::WebRequest::Get(server.url() + "/ok", 5.0f);
    AwaitAnswer(*ok);
    ASSERT_TRUE(ok->isDone());
    EXPECT_TRUE(ok->result().ok());
    EXPECT_EQ(ok->result().body, "hello");
    // A time-out far below a millisecond must not turn into "no limit".
    auto hung = engine::WebRequest::Get(server.url() + "/hang", 0.0001f);
    AwaitAnswer(*hung);
    ASSERT_TRUE(hung->isDone());
    EXPECT_FALSE(hung->result().ok());
    while (engine::WebRequest::pendingCount() > 0) std::this_thread::yield();
}

namespace {

/// Splits an "application/x-www-form-urlencoded" body back into its fields.
engine::FormFields DecodeForm(const std::string& body) {
    // Turns %XX and '+' back into characters. For "%26" it reads 26 in base 16, which is 38, the
    // '&'; the two digits are then skipped.
    const auto decode = [](const std::string& text) {
        std::string out;
        for (std::size_t i = 0; i < text.size(); ++i) {
            // Needs two characters after the '%'; a shorter tail such as "%4" is copied as it
            // stands.
            if (text[i] == '%' && i + 2 < text.size()) {
                out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
                i += 2;
            } else {
                out += text[i] == '+' ? ' ' : text[i];
            }
        }
        return out;
    };
    engine::FormFields fields;
    std::size_t start = 0;
    // An empty body has no fields. After the last pair end is the body's size, so start moves one
    // past it and the loop stops.
    while (start <= body.size() && !body.empty()) {
        const std::size_t end = std::min(body.find('&', start), body.size());
        const std::string pair = body.substr(start, end - start);
        // Splits before decoding, so an encoded '&' or '=' inside a value cannot be taken for a
        // separator. A pair without '=' gets an empty value.
        const std::size_t equals = pair.find('=');
        fields.emplace_back(decode(pair.substr(0, equals)),
                            equals == std::string::npos ? "" : decode(pair.substr(equals + 1)));
        start = end + 1;
    }
    return fields;
}

} // namespace

TEST_F(WebRequestTest, PostFormSendsEachFieldEncodedSoNoValueAddsAField) {
    testing_support::LoopbackHttpServer server;
    server.Answer("/form", {200, "", false});
    // The first value holds the separators themselves, along with '+', '%', quotes, a line break
    // and UTF-8 characters of two and four bytes. Sent raw, its "&entry.2=" would arrive as
    // another field.
    const engine::FormFields fields = {
        {"entry.1", "a&entry.2=b + 100% \"done\"\nnext line caf\xC3\xA9 \xF0\x9F\x9A\x97"},
        {"entry.3", ""},
        {"name with space", "plain"},
    };
    bool answered = false;
    auto post = engine::WebRequest::PostForm(server.url() + "/form", fields, 5.0f,
                                             [&](const engine::WebResult& result) { answered = result.ok(); });
    AwaitAnswer(*post);
    ASSERT_TRUE(post->isDone());
    EXPECT_TRUE(answered);
    const auto received = server.received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "POST");
    EXPECT_EQ(received[0].path, "/form");
    EXPECT_EQ(received[0].contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(DecodeForm(received[0].body), fields);
    const std::string& body = received[0].body;
    // Three fields need two '&' between them and one '=' each, so any more would have leaked from
    // a value.
    EXPECT_EQ(std::count(body.begin(), body.end(), '&'), 2) << "only the separators are left unencoded";
    EXPECT_EQ(std::count(body.begin(), body.end(), '='), 3);
    // '+' must be absent too, so spaces travel as an escape and not in the short form DecodeForm
    // also accepts.
    EXPECT_EQ(body.find_first_of(" \n+\""), std::string::npos) << body;
    while (engine::WebRequest::pendingCount() > 0) std::this_thread::yield();
}

TEST_F(WebRequestTest, PostFormFailuresAnswerWithTheirError) {
    testing_support::LoopbackHttpServer server;
    server.Answer("/broken", {500, "secret-ish server text", false});
    server.Answer("/hang", {200, "", true});
    // One at a time: the server holds the hung connection until it stops.
    auto broken = engine::WebRequest::PostForm(server.url() + "/broken", {{"a", "b"}}, 5.0f);
    AwaitAnswer(*broken);
    // A scheme other than the web's is answered as a failed request through the same path, so
    // callers need no separate check.
    auto refused = engine::WebRequest::PostForm("file:///etc/passwd", {{"a", "b"}}, 5.0f);
    AwaitAnswer(*refused);
    auto hung = engine::WebRequest::PostForm(server.url() + "/hang", {{"a", "b"}}, 0.2f);
    AwaitAnswer(*hung);
    for (const auto* request : {broken.get(), hung.get(), refused.get()}) {
        ASSERT_TRUE(request->isDone()) << request->url();
        EXPECT_FALSE(request->result().ok()) << request->url();
        EXPECT_TRUE(request->result().body.empty()) << "failed answers keep no body";
    }
    // The status survives even though the body is dropped.
    EXPECT_EQ(broken->result().status, 500);
    while (engine::WebRequest::pendingCount() > 0) std::this_thread::yield();
}
