#include "engine/io/WebRequest.h"
#include "support/EngineFixture.h"
#include "support/LoopbackHttpServer.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace {

class WebRequestTest : public testing_support::EngineTest {
protected:
    /// Steps frames until the request is answered (bounded by a wall-clock guard,
    /// since the answer comes from a real socket).
    void AwaitAnswer(const engine::WebRequest& request) {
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
