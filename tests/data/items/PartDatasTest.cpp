// Parts: generated prices.
#include "../DataFixture.h"

#include <gtest/gtest.h>

namespace {

using game::CurrencyType;

TEST(PartDatasTest, WheelPricesFollowTheMixedScheme) {
    game::WheelDatas wheels;
    // Sixteen wheels are needed because the last expected row looks at index 15.
    for (int i = 0; i < 16; ++i) {
        auto w = std::make_shared<game::WheelBase>();
        w->name = "W" + std::to_string(i);
        w->id = "w" + std::to_string(i);
        wheels.list.push_back(w);
    }
    wheels.ForceData(1);
    // Outside the Ad rows the price is 250 + 500 * index, so index 4 gives 2250 and 15 gives 7750.
    // The Ad rows hold small numbers instead: 1 at index 3 and 2 at index 6.
    const std::tuple<int, int, CurrencyType> rows[] = {{0, 250, CurrencyType::Level},  {1, 750, CurrencyType::Level},
                                                       {2, 1250, CurrencyType::Soft},  {3, 1, CurrencyType::Ad},
                                                       {4, 2250, CurrencyType::Soft},  {6, 2, CurrencyType::Ad},
                                                       {15, 7750, CurrencyType::Level}};
    for (const auto& [i, price, currency] : rows) {
        EXPECT_EQ(wheels.list[static_cast<std::size_t>(i)]->price, price) << i;
        EXPECT_EQ(wheels.list[static_cast<std::size_t>(i)]->currencyType, currency) << i;
    }
    // Running it again on the same list replaces the earlier result: index 3 goes from Ad to
    // Level.
    wheels.ForceData(0);
    EXPECT_EQ(wheels.list[3]->currencyType, CurrencyType::Level);
    std::shared_ptr<game::WheelBase> found;
    EXPECT_FALSE(wheels.TryGetById("nope", found));
    EXPECT_FALSE(found);
}

} // namespace
