#include "data/DataFixture.h"
#include "framework/save/FileData.h"
#include "scenes/prefabs/NoticePrefabs.h"
#include "scenes/prefabs/UiParts.h"
#include "ui/common/PopupMessage.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class SaveErrorTest : public data_tests::DataTest {};

TEST_F(SaveErrorTest, AFailingSaveAsksThePlayerThroughTheMessagePopup) {
    engine::GameObject* canvas = game::ui_parts::MenuCanvas();
    game::PopupMessage* popup = game::prefabs::BuildMessagePopup(canvas->transform());
    auto* manager = StartManager(1);
    // A folder where the save file goes: the atomic replace cannot write it.
    std::filesystem::create_directories(game::FileData::PathOf(manager->SAVEFILE));
    engine::LogCapture log;
    game::DataManager::Save();
    game::FileData::Flush();
    Frames(30);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "SAVE GAME ERROR"), 1);
    // The writer thread's failure names the file and its reason, logged on the main thread.
    const std::string file = game::FileData::PathOf(manager->SAVEFILE).string();
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "[Files] cannot replace " + file + ": Is a directory"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Exception, "[FileData] Save Exception " + manager->SAVEFILE + ": cannot write " + file), 1);
    EXPECT_EQ(popup->anim->status(), Base::UIAnimStatus::IsShow);
    EXPECT_EQ(popup->title->text(), "SAVE GAME ERROR");
    EXPECT_EQ(popup->contentConfirmButton->text(), "OKIE");
    EXPECT_EQ(popup->contentCancelButton->text(), "CANCEL");
    EXPECT_TRUE(popup->cancelButton->gameObject()->activeSelf());
}

} // namespace
