// The save's records filled straight from the file against the records read
// through the generic graph: the same game data, or the same refusal (the
// line the load logs), for a new and a played save, the reference's save,
// and their truncations and corruptions.
#include "../DataFixture.h"
#include "data/managers/SaveSchema.h"
#include "engine/io/Application.h"
#include "engine/io/Files.h"
#include "framework/save/FileData.h"
#include "support/ReferenceProgram.h"

#include <gtest/gtest.h>

namespace {

using game::DataManager;

/// A reader's refusal, or the game data it read written again.
struct Outcome {
    std::string error;
    // Stays empty when the reader refused the input.
    std::vector<std::uint8_t> records;
    friend bool operator==(const Outcome&, const Outcome&) = default;
};

// Writing the object again gives one byte sequence for the whole object graph, so two readings can
// be compared without an equality operator on each record type.
Outcome OutcomeOf(const engine::serial::ObjectReadResult<game::GameData>& read) {
    if (!read.value) return {read.error, {}};
    return {read.error, engine::serial::WriteObject(*read.value).bytes};
}

void ExpectSameReading(std::span<const std::uint8_t> bytes, const std::string& what) {
    const Outcome direct = OutcomeOf(engine::serial::ReadObject<game::GameData>(bytes));
    const Outcome viaGraph = OutcomeOf(engine::serial::ReadObjectViaGraph<game::GameData>(bytes));
    // The refusal texts must match word for word, not merely both be present. The records go
    // through EXPECT_TRUE, which keeps a failure from printing two whole byte lists.
    EXPECT_EQ(direct.error, viaGraph.error) << what;
    EXPECT_TRUE(direct.records == viaGraph.records) << what << ": the game data differs";
}

/// The stream itself, then cuts and changed bytes at every `stride`-th place.
void ExpectSameReadingOfDamage(const std::vector<std::uint8_t>& bytes, std::size_t stride, const std::string& what) {
    ExpectSameReading(bytes, what);
    // The first cut is at 0, so an empty stream is tried as well. With a stride of 13 the next
    // places are 13, 26 and so on.
    for (std::size_t at = 0; at < bytes.size(); at += stride) {
        ExpectSameReading(std::span(bytes).first(at), what + " cut at " + std::to_string(at));
        // Adding one wraps around, so a byte of 0xFF becomes 0x00. For such a byte the other
        // change leaves the stream as it was, and the pair still includes one real corruption.
        for (std::uint8_t change : {std::uint8_t{0xFF}, std::uint8_t(bytes[at] + 1)}) {
            auto corrupt = bytes;
            corrupt[at] = change;
            ExpectSameReading(corrupt, what + " byte " + std::to_string(at) + " = " + std::to_string(change));
        }
    }
}

class SaveReadTest : public data_tests::DataTest {
protected:
    // The flush comes first, since the file could otherwise still hold the save from before.
    std::vector<std::uint8_t> SaveOnDisk() {
        game::FileData::Flush();
        return engine::Files::ReadBytes(game::FileData::PathOf(Base::DataManagerBase::SAVEFILE)).value();
    }
};

TEST_F(SaveReadTest, NewAndPlayedSavesReadAlikeBothWays) {
    StartManager(3);
    DataManager::Save();
    const auto fresh = SaveOnDisk();
    auto direct = engine::serial::ReadObject<game::GameData>(fresh);
    ASSERT_TRUE(direct.value) << direct.error;
    EXPECT_EQ(direct.value->stageDatas.size(), DataManager::GameData->stageDatas.size());

    game::CurrencyManager::AddSoft(321);
    DataManager::StageDatas->list[0]->levels[0]->SetCurrentRank(2);
    DataManager::StageDatas->list[0]->levels[0]->bestRecord = 12.5f;
    DataManager::Save();
    const auto played = SaveOnDisk();
    // Guards the checks below: if playing on had not changed the file, they would only repeat
    // those of the new save.
    ASSERT_NE(played, fresh);
    auto read = engine::serial::ReadObject<game::GameData>(played);
    ASSERT_TRUE(read.value) << read.error;
    EXPECT_EQ(read.value->userData->totalSoftCurrency(), DataManager::UserData->totalSoftCurrency());
    EXPECT_EQ(engine::serial::WriteObject(*read.value).bytes, played) << "read and written again, nothing changes";
    // Reading in two separate steps shows that the direct fill itself accepts this save. Equal
    // outcomes from the two readers would not prove that alone.
    auto tape = engine::serial::ReadTape(played, engine::serial::AllowFilterOf<game::GameData>(), {});
    ASSERT_TRUE(tape.tape) << tape.error;
    EXPECT_TRUE(engine::serial::FillObject<game::GameData>(*tape.tape)) << "filled without the generic graph";

    ExpectSameReading(fresh, "new save");
    ExpectSameReadingOfDamage(played, 13, "played save");
}

TEST_F(SaveReadTest, TheReferenceSaveReadsAlikeBothWays) {
    REQUIRE_REFERENCE_PROGRAM(exe, RACER_SAVE_INTEROP_EXE);
    // The file has a name of its own, because here it is read straight from disk and no data
    // manager is started.
    const auto path = game::FileData::PathOf("reference");
    int status = 0;
    testing_support::RunReferenceProgram(RACER_MONO, exe, "write " + path.string(), status);
    ASSERT_EQ(status, 0);
    const auto bytes = engine::Files::ReadBytes(path).value();
    auto tape = engine::serial::ReadTape(bytes, engine::serial::AllowFilterOf<game::GameData>(), {});
    ASSERT_TRUE(tape.tape) << tape.error;
    EXPECT_TRUE(engine::serial::FillObject<game::GameData>(*tape.tape)) << "filled without the generic graph";
    // The reference's stream was written by another serializer, so its damaged forms are compared
    // as well as those of our own save.
    ExpectSameReadingOfDamage(bytes, 17, "reference save");
}

} // namespace
