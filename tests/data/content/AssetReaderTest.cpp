/*
 * Reads fields of one parsed JSON asset into typed variables and checks that out-of-range numbers
 * leave the previous value and log an error.
 */
#include "data/content/AssetReader.h"

#include "engine/base/Log.h"

#include <gtest/gtest.h>

using namespace game;

TEST(AssetReaderTest, NumbersOutsideTheirTypeKeepTheDefaultAndNameTheField) {
    const auto asset = nlohmann::json::parse(R"({
        "hugeUnsigned": 18446744073709551615, "bigNegative": -3000000000, "fine": 12,
        "tooBigForFloat": 1e300, "price": 2.5, "tint": [1, 0.5, 1e300, 1] })");
    AssetReader reader("Datas/Test");
    engine::LogCapture capture;
    // The 7s are the defaults that must survive, since neither number fits 32 signed bits.
    std::int32_t hugeUnsigned = 7, bigNegative = 7, fine = 0;
    float tooBig = 1.0f, price = 0.0f;
    engine::Color tint = engine::Color::white();
    reader.Read(asset, "hugeUnsigned", hugeUnsigned);
    reader.Read(asset, "bigNegative", bigNegative);
    reader.Read(asset, "fine", fine);
    reader.Read(asset, "tooBigForFloat", tooBig);
    reader.Read(asset, "price", price);
    // One component too big for a float rejects the whole colour.
    reader.Read(asset, "tint", tint);
    EXPECT_EQ(hugeUnsigned, 7);
    EXPECT_EQ(bigNegative, 7);
    EXPECT_EQ(fine, 12);
    EXPECT_EQ(tooBig, 1.0f);
    EXPECT_EQ(price, 2.5f);
    EXPECT_EQ(tint, engine::Color::white());
    // One error each for hugeUnsigned, bigNegative, tooBigForFloat and tint.
    EXPECT_EQ(capture.Count(engine::LogLevel::Error, "Datas/Test"), 4);
    EXPECT_EQ(capture.Count("\"tooBigForFloat\""), 1);
}
