// The shipped vehicles, wheels and paints: one id names one item across all
// three collections, so a reward or a saved choice always finds its own item.
#include "data/content/ContentLoader.h"
#include "data/items/PartDatas.h"
#include "data/vehicles/VehicleDatas.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

TEST(ShippedItemsTest, IdsAreUniqueAcrossVehiclesWheelsAndPaints) {
    std::map<std::string, int> uses;
    std::size_t items = 0;
    const auto count = [&](const auto& collection) {
        ASSERT_NE(collection, nullptr);
        for (const auto& item : collection->list) {
            ++uses[item->id];
            ++items;
        }
    };
    count(game::ContentLoader::LoadVehicleDatas());
    count(game::ContentLoader::LoadWheelDatas());
    count(game::ContentLoader::LoadPaintDatas());
    EXPECT_EQ(items, 23u);
    for (const auto& [id, n] : uses) EXPECT_EQ(n, 1) << id;
}
