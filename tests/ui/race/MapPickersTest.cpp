// The showroom's map pickers pressed by name: each mode button opens the map
// list of its mode, entries beyond the mode's maps are hidden, and an entry
// makes its map the player's pick.
#include "data/stages/MapDatas.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/UiQuery.h"
#include "scenes/prefabs/MapPickerPrefabs.h"
#include "scenes/prefabs/PressableNames.h"
#include "scenes/prefabs/UiParts.h"
#include "support/EngineFixture.h"
#include "ui/race/MapSelector.h"
#include "ui/race/UIMapItem.h"
#include "ui/race/UIShowRoom.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using game::MapDatas;

// Entry ids are the prefix and the index, so a count of 3 with "career" gives career_0 to
// career_2. The entries share the last value, Maps/TestRing, which is what the test reads back as
// the model of the picked map.
std::shared_ptr<MapDatas> Asset(MapDatas::Mode mode, const std::string& prefix, int count) {
    auto asset = std::make_shared<MapDatas>();
    asset->mode = mode;
    for (int i = 0; i < count; ++i) {
        const std::string id = prefix + "_" + std::to_string(i);
        asset->mapList.push_back({"Map " + id, id, "Maps/" + id, "Maps/TestRing"});
    }
    return asset;
}

// Fixture with five free maps and three career maps. The counts differ so that going from the
// longer list to the shorter one leaves two entries without a map.
class MapPickersTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto freeMaps = Asset(MapDatas::Mode::Free, "free", 5);
        auto careerMaps = Asset(MapDatas::Mode::Career, "career", 3);
        MapDatas::loaded = {freeMaps, careerMaps};
        // The free asset also serves as the instance, and its list names both modes, itself
        // included.
        freeMaps->datas = {freeMaps.get(), careerMaps.get()};
        MapDatas::_instance = freeMaps;
        {
            // The scope ends with this block, so the canvas and the pickers are complete before
            // the first Step().
            engine::ActivationScope scope;
            engine::GameObject* canvas = game::ui_parts::Rect("Canvas", nullptr, {1080, 1920});
            canvas->AddComponent<engine::Canvas>();
            showRoom = game::prefabs::BuildMapPickers(canvas->transform());
        }
        Step();
    }

    game::MapSelector* selector() const { return showRoom->mapSelector.get(); }
    /// The ids of the shown entries, in list order.
    std::vector<std::string> Shown() const {
        // Empty slots and inactive entries are skipped. `data` is read without a check, so an
        // entry that is active must have been filled.
        std::vector<std::string> ids;
        for (const auto& item : selector()->mapItems) {
            if (item && item->gameObject()->activeSelf()) ids.push_back(item->data->id);
        }
        return ids;
    }

    game::UIShowRoom* showRoom = nullptr;
};

TEST_F(MapPickersTest, ModeButtonsOpenTheirMapsAndAnEntryPicksItsMap) {
    EXPECT_FALSE(selector()->gameObject()->activeSelf()) << "the list starts hidden";

    ASSERT_TRUE(engine::UiQuery::Press(game::names::kFreeModeButton));
    EXPECT_TRUE(selector()->gameObject()->activeSelf());
    EXPECT_EQ(selector()->modeLabel->text(), "FREEMODE");
    EXPECT_EQ(Shown(), (std::vector<std::string>{"free_0", "free_1", "free_2", "free_3", "free_4"}));

    ASSERT_TRUE(engine::UiQuery::Press(game::names::kCareerModeButton));
    EXPECT_EQ(selector()->modeLabel->text(), "CAREERMODE");
    EXPECT_EQ(selector()->mode, MapDatas::Mode::Career);
    // The five entries made for the free maps are still there. The career maps fill 0 to 2, and 5
    // - 3 = 2 entries are left to hide.
    EXPECT_EQ(selector()->mapItems.size(), 5u) << "the views are reused";
    EXPECT_EQ(Shown(), (std::vector<std::string>{"career_0", "career_1", "career_2"})) << "views 3 and 4 hidden";

    Step();
    // Opening either list picks nothing. The pick is static, so this also needs no earlier pick to
    // be left over.
    EXPECT_FALSE(MapDatas::currentMap.has_value());
    ASSERT_TRUE(engine::UiQuery::Press("career_1")) << "a filled entry is named after its map";
    ASSERT_TRUE(MapDatas::currentMap.has_value());
    EXPECT_EQ(MapDatas::currentMap->id, "career_1");
    EXPECT_EQ(MapDatas::currentMap->model, "Maps/TestRing");
}

} // namespace
