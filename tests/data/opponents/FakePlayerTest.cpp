// Opponent profiles: the nickname list, drawing profiles, flags, and the
// country lookup against a loopback HTTP server.
#include "data/opponents/FakePlayerDataManager.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "engine/io/WebRequest.h"
#include "support/EngineFixture.h"
#include "support/LoopbackHttpServer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <optional>
#include <regex>
#include <thread>

namespace {

using game::FakePlayerData;
using game::FakePlayerDataManager;

// Has no behaviour; it only gives the lookup coroutine a component to run on.
class Host : public engine::Component {
    ENGINE_COMPONENT(Host)
};

class FakePlayerTest : public testing_support::EngineTest {
protected:
    // The assets root is a temporary folder that starts empty, so a resource exists only if the
    // test writes it.
    void SetUp() override {
        EngineTest::SetUp();
        engine::Resources::SetAssetsRoot(assets.path());
    }
    void TearDown() override {
        engine::Resources::SetAssetsRoot({});
        EngineTest::TearDown();
    }
    // Resources must be written before the manager first reads them, since the name list, for one,
    // is built once and kept.
    void WriteResource(const std::string& path, const nlohmann::json& json) {
        std::filesystem::create_directories(assets.path() / "Resources");
        ASSERT_TRUE(engine::Files::WriteAtomic(assets.path() / "Resources" / (path + ".json"), json.dump()));
    }
    void UseServer(const testing_support::LoopbackHttpServer& server) {
        WriteResource("FakePlayerDataManager", {{"flags", {"vn", "us"}},
                                                {"flagDefaults", {"default"}},
                                                {"ipEchoUrl", server.url() + "/ip"},
                                                {"geoDataUrl", server.url() + "/json/{0}"}});
    }
    /// Runs the lookup to its end: frames go on until the handler ran and no
    /// request is left on a worker thread (bounded by a generous wall time).
    std::optional<FakePlayerData> Lookup(int timeOut) {
        auto* host = engine::GameObject::Create("Host")->AddComponent<Host>();
        std::optional<FakePlayerData> result;
        int calls = 0;
        host->StartCoroutine(FakePlayerDataManager::DOGetPlayerLocation(
            [&](const FakePlayerData& data) {
                result = data;
                ++calls;
            },
            timeOut));
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // A result alone does not end the loop: after a timeout the request may still be on its
        // worker, and it must not run on into the next case or past the life of the test server.
        while ((!result || engine::WebRequest::pendingCount() > 0) && std::chrono::steady_clock::now() < deadline) {
            Step();
            std::this_thread::yield();
        }
        // One more frame gives a mistaken second call of the handler the chance to show up in the
        // count.
        Step();
        EXPECT_EQ(calls, 1);
        return result;
    }

    testing_support::TempDir assets;
};

TEST_F(FakePlayerTest, WithoutNicknameResourceOnlyTheGeneratedNamesExist) {
    const auto& names = FakePlayerDataManager::NameDatas();
    ASSERT_EQ(names.size(), 19u);
    const std::regex pattern("Player ([0-9]+)");
    for (std::size_t k = 0; k < names.size(); ++k) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(names[k].name, m, pattern)) << names[k].name;
        // The index runs from 1001 to 1019, and each name's number is shifted by i * (i - 1000).
        // The first name therefore lies from 11001 up to but not including 101000, the last from
        // 29361 up to but not including 119360.
        const int i = 1001 + static_cast<int>(k);
        const int number = std::stoi(m[1]);
        EXPECT_GE(number, 10000 + i * (i - 1000));
        EXPECT_LT(number, 99999 + i * (i - 1000));
        EXPECT_TRUE(names[k].countryCode.empty());
    }
    // Comparing addresses shows that the same list is returned, not an equal one built again.
    EXPECT_EQ(&FakePlayerDataManager::NameDatas(), &names) << "built once";
    EXPECT_EQ(FakePlayerDataManager::NameDatas().size(), 19u);
}

TEST_F(FakePlayerTest, DrawingMoreProfilesThanNicknamesLogsEachMissingOne) {
    nlohmann::json items = nlohmann::json::array();
    items.push_back({{"name", "Ace"}, {"countryCode", "vn"}});
    items.push_back({{"name", "Blank"}}); // no code: takes a shuffled flag
    WriteResource("nickname", {{"items", items}});
    WriteResource("FakePlayerDataManager", {{"flags", {"vn", "us"}}, {"flagDefaults", {"default"}}});

    // The two nicknames from the resource join the 19 generated ones.
    ASSERT_EQ(FakePlayerDataManager::NameDatas().size(), 21u);
    engine::LogCapture log;
    // More profiles are requested than there are names, so at least four must be missing. Each
    // missing profile logs one error: if 3 cards came back, 22 errors would be due.
    const auto& cards = FakePlayerDataManager::GetFakePlayerList(25);
    // 21 nicknames; beyond the two flags, entries without a code are skipped too.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 25 - static_cast<int>(cards.size()));
    EXPECT_GE(cards.size(), 2u);
    for (const auto& card : cards) {
        EXPECT_EQ(card->order, -1);
        EXPECT_FALSE(card->isPlayer);
        // The check is conditional because the draw need not include this name. Its own country
        // code must win over a shuffled flag.
        if (card->name == "Ace") {
            EXPECT_EQ(card->avatar, "vn");
        }
        EXPECT_FALSE(card->avatar.empty());
    }
    // The result is a reference to a shared list that each call refills, so the cards of the first
    // call must be examined before this one. A size of 1 shows that the list is replaced and not
    // extended.
    EXPECT_EQ(&FakePlayerDataManager::GetFakePlayerList(1), &FakePlayerDataManager::tempUserFakes);
    EXPECT_EQ(FakePlayerDataManager::tempUserFakes.size(), 1u);
}

TEST_F(FakePlayerTest, FlagLookupFallsBackToADefaultFlag) {
    // With a single default flag the fallback has just one possible outcome, so it can be compared
    // exactly.
    WriteResource("FakePlayerDataManager", {{"flags", {"vn", "us"}}, {"flagDefaults", {"default"}}});
    EXPECT_EQ(FakePlayerDataManager::GetFlagCountry("vn"), "vn");
    EXPECT_EQ(FakePlayerDataManager::GetFlagCountry("fr"), "default");
    EXPECT_EQ(FakePlayerDataManager::GetFlagCountry(""), "default");
}

TEST_F(FakePlayerTest, CountryLookupOfANormalAnswer) {
    testing_support::LoopbackHttpServer server;
    // The space and the line break around the address must be trimmed, or the second request would
    // not match the path prepared below.
    server.Answer("/ip", {200, " 203.0.113.7\n", false});
    server.Answer(
        "/json/203.0.113.7",
        {200, R"({"status":"success","country":"Viet Nam","countryCode":"VN","query":"203.0.113.7"})", false});
    UseServer(server);
    engine::LogCapture log;
    auto result = Lookup(3);
    ASSERT_TRUE(result);
    // The profile holds country and code in lower case, while the log line keeps the spelling of
    // the answer.
    EXPECT_EQ(result->country, "viet nam");
    EXPECT_EQ(result->countryCode, "vn");
    EXPECT_EQ(result->ipAddress, "203.0.113.7");
    EXPECT_TRUE(log.Contains("User's Country: \"Viet Nam\"; CountryCode: \"VN\""));
    EXPECT_FALSE(log.Contains("203.0.113.7")) << "the address is never logged";
}

TEST_F(FakePlayerTest, CountryLookupFailuresStillCallTheHandlerOnce) {
    struct Case {
        const char* name;
        // Holds the status, the body and whether the server leaves the request hanging.
        testing_support::LoopbackHttpServer::Reply ip;
        const char* expectedLog;
    };
    const Case cases[] = {
        {"malformed address", {200, "1.2.3.4/../../admin?x=", false}, "not an IP address"},
        {"empty answer", {200, "", false}, "not an IP address"},
        {"server error", {500, "oops", false}, "ipToGeoLocation: Error: "},
        {"hanging server", {200, "", true}, "ipToGeoLocation: Error: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the last case loaded, so that the manager reads the new server's addresses
        // from the rewritten resource.
        FakePlayerDataManager::ResetForTests();
        testing_support::LoopbackHttpServer server;
        server.Answer("/ip", c.ip);
        UseServer(server);
        engine::LogCapture log;
        // The one-second limit is what ends the hanging case; the others fail as soon as their
        // answer arrives.
        auto result = Lookup(1);
        ASSERT_TRUE(result);
        EXPECT_TRUE(result->country.empty());
        EXPECT_TRUE(result->countryCode.empty());
        EXPECT_TRUE(log.Contains(c.expectedLog));
        // Text that is not an address must never be put into the second request's path, where a
        // part such as /../ would change its target.
        EXPECT_EQ(server.requests(), std::vector<std::string>{"/ip"}) << "no geolocation request";
    }
}

TEST_F(FakePlayerTest, UnsuccessfulOrMalformedGeolocationAnswersLeaveTheCountryEmpty) {
    // The first body is valid JSON that reports a failure, the second cannot be parsed at all.
    for (const char* body : {R"({"status":"fail","message":"private range"})", "{not json"}) {
        SCOPED_TRACE(body);
        FakePlayerDataManager::ResetForTests();
        testing_support::LoopbackHttpServer server;
        server.Answer("/ip", {200, "2001:db8::1", false});
        server.Answer("/json/2001:db8::1", {200, body, false});
        UseServer(server);
        engine::LogCapture log;
        auto result = Lookup(3);
        ASSERT_TRUE(result);
        // The address was already known when the second step failed, so the result keeps it and
        // only the country stays empty.
        EXPECT_EQ(result->ipAddress, "2001:db8::1");
        EXPECT_TRUE(result->countryCode.empty());
        EXPECT_FALSE(log.Contains("2001:db8::1"));
        // One failure may be logged at either level depending on its kind, so the two counts are
        // added and must come to exactly one.
        EXPECT_EQ(log.Count(engine::LogLevel::Error) + log.Count(engine::LogLevel::Exception), 1);
    }
}

TEST(IpAddressTest, OnlyRealAddressesPass) {
    EXPECT_EQ(game::ParseIpAddress(" 10.0.0.1\r\n"), "10.0.0.1");
    EXPECT_EQ(game::ParseIpAddress("::1"), "::1");
    // Blank input, an address with only three parts, a trailing path, a host name, two addresses
    // and markup must all be refused as a whole; no valid part is picked out.
    for (const char* bad : {"", "   ", "10.0.0", "10.0.0.1/x", "host.example", "1.2.3.4 5.6.7.8", "<html>"}) {
        EXPECT_FALSE(game::ParseIpAddress(bad)) << bad;
    }
    using namespace std::string_literals;
    // The s suffix makes a std::string of the full length. A plain literal would end at the NUL
    // and pass only "b8::1".
    EXPECT_FALSE(game::ParseIpAddress("b8::1\0/../x"s)) << "an embedded NUL hides the rest from the address check";
}

} // namespace
