/*
 * Checks which addresses OpenURL accepts and the fixed names of the platforms. Accepted addresses
 * are added to a list in call order, which the tests read back through openedURLs().
 */
#include "engine/io/Application.h"

#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ApplicationTest = testing_support::EngineTest;

TEST_F(ApplicationTest, OpenURLRecordsWebAddressesAndRefusesEveryOtherScheme) {
    struct Case {
        std::string url;
        bool opens;
    };
    const Case cases[] = {
        {"https://store.example/store/apps/details?id=com.racer.game", true},
        {"HTTP://example.org/", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"market://details?id=x", false},
        {"", false},
        {"http:/", false},
    };
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        EXPECT_EQ(engine::Application::OpenURL(c.url), c.opens) << c.url;
        if (c.opens) expected.push_back(c.url);
    }
    // Compares the whole list, so order, spelling and count all have to match.
    EXPECT_EQ(engine::Application::openedURLs(), expected);
}

TEST_F(ApplicationTest, PlatformNames) {
    EXPECT_STREQ(engine::RuntimePlatformName(engine::RuntimePlatform::Android), "Android");
    EXPECT_STREQ(engine::RuntimePlatformName(engine::RuntimePlatform::IPhonePlayer), "IPhonePlayer");
    EXPECT_STREQ(engine::RuntimePlatformName(engine::RuntimePlatform::OSXPlayer), "OSXPlayer");
    EXPECT_STREQ(engine::RuntimePlatformName(engine::RuntimePlatform::Other), "Other");
}

} // namespace
