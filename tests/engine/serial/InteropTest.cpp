// Interop with the reference serializer: mono's BinaryFormatter writes the
// graph of cs/Interop.cs, our reader reads it; our writer writes the graph and
// the reference program reads it back and prints it.
#include "engine/io/Files.h"
#include "engine/serial/NrbfReader.h"
#include "support/TempDir.h"
#include "tests/engine/serial/InteropGraph.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace engine::serial;

namespace {

// A failed run is recorded with EXPECT because ASSERT cannot be used in a function that returns a
// value. If the file cannot be read the result is empty, and the caller's own checks then fail on
// it.
std::vector<std::uint8_t> MonoWrite(const std::string& exe, const std::filesystem::path& file) {
    int status = 0;
    interop::RunInterop(exe, "write " + file.string(), status);
    EXPECT_EQ(status, 0);
    return engine::Files::ReadBytes(file).value_or(std::vector<std::uint8_t>{});
}

std::string MonoRead(const std::string& exe, const std::filesystem::path& file) {
    int status = 0;
    std::string out = interop::RunInterop(exe, "read " + file.string(), status);
    EXPECT_EQ(status, 0) << out;
    return out;
}

/// The reference program's print-out without the lines of the members our
/// records do not declare (the untyped object and the rectangular array).
std::string WithoutUndeclared(const std::string& text) {
    std::istringstream in(text);
    std::string line, out;
    while (std::getline(in, line)) {
        // The space belongs to the match, so a line whose first word merely begins with "grid" is
        // kept.
        if (line.starts_with("grid ")) continue;
        out += line + "\n";
    }
    // Each kept line ends in a newline, even if the last one of the input had none.
    return out;
}

} // namespace

TEST(SerialInterop, ReadsEveryValueTheReferenceWrites) {
    // The macro also introduces `exe`, the program path used below.
    REQUIRE_MONO(exe);
    testing_support::TempDir dir;
    auto bytes = MonoWrite(exe, dir.path() / "mono.bin");
    auto read = ReadObject<interop::Root>(bytes);
    ASSERT_TRUE(read.value) << read.error;
    const interop::Root& r = *read.value;
    const interop::Root expected = interop::BuildSmall();

    // Stops the test on a wrong size, as the indexing below would otherwise run past the end.
    ASSERT_EQ(r.vehicles.size(), 3u);
    EXPECT_EQ(r.vehicles[2], nullptr);
    // Only the first two vehicles are compared by value; the third is null and must not be
    // dereferenced.
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const auto& a = *expected.vehicles[i];
        const auto& b = *r.vehicles[i];
        EXPECT_EQ(b.id, a.id);
        EXPECT_EQ(b.name, a.name);
        EXPECT_EQ(b.isUnlocked, a.isUnlocked);
        EXPECT_EQ(b.Rank, a.Rank) << "auto-property backing field";
        ASSERT_EQ(b.upgrades.size(), a.upgrades.size());
        for (std::size_t u = 0; u < a.upgrades.size(); ++u) {
            EXPECT_EQ(b.upgrades[u]->level, a.upgrades[u]->level);
            EXPECT_EQ(b.upgrades[u]->price, a.upgrades[u]->price);
            EXPECT_EQ(b.upgrades[u]->factor, a.upgrades[u]->factor);
        }
        // Compares addresses, so two separate upgrades with equal values would fail.
        EXPECT_EQ(b.best, b.upgrades[0]) << "a shared object is one object";
        EXPECT_EQ(b.colors, a.colors);
        EXPECT_EQ(b.bought, a.bought) << "ticks and kind";
        EXPECT_EQ(b.played, a.played);
        EXPECT_EQ(b.grade, a.grade);
        EXPECT_EQ(b.money, a.money);
        EXPECT_EQ(b.tag, "shared-tag");
        EXPECT_EQ(std::tie(b.b, b.sb, b.s, b.us, b.ui, b.ul), std::tie(a.b, a.sb, a.s, a.us, a.ui, a.ul));
    }
    EXPECT_EQ(r.current, r.vehicles[1]);
    EXPECT_EQ(r.scores, expected.scores);
    EXPECT_EQ(r.names, expected.names);
    // A List keeps spare slots in its backing array. The reader has to cut the elements to the
    // stored size, or trailing nulls would show up here.
    ASSERT_EQ(r.wheels.size(), 2u) << "the list's array is longer than its size";
    EXPECT_EQ(r.wheels[0]->id, 1);
    EXPECT_EQ(r.wheels[0]->name, "slick");
    EXPECT_TRUE(r.wheels[0]->isUnlocked);
    EXPECT_EQ(r.wheels[0]->grip, 0.75f);
    EXPECT_EQ(r.wheels[0]->mode, interop::Mode::Trial);
    EXPECT_EQ(r.wheels[1], nullptr);
    EXPECT_EQ(r.tags, expected.tags);
    EXPECT_EQ(r.jagged, expected.jagged);
    EXPECT_EQ(r.modes, expected.modes);

    // The members the records do not declare are in the generic graph.
    auto graph = ReadGraph(bytes);
    ASSERT_TRUE(graph.graph) << graph.error;
    const Graph& g = *graph.graph;
    const ClassObject* root = g.Find(g.root)->AsClass();
    // Names are in the layout and values in the object, matched by index.
    auto member = [&](const std::string& name) {
        for (std::size_t i = 0; i < root->values.size(); ++i)
            if (root->layout->memberNames[i] == name) return root->values[i];
        return Value{};
    };
    EXPECT_TRUE(std::holds_alternative<std::monostate>(member("nothing")));
    const ArrayObject* grid = g.Find(member("grid"))->AsArray();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->arrayType, BinaryArrayType::Rectangular);
    // Two rows of three, stored flat with the last index running fastest: element [1,0] is at
    // index 3 and holds 4.
    EXPECT_EQ(grid->lengths, (std::vector<std::int32_t>{2, 3}));
    // The comparison covers the type as well, so a 4 read as another integer width would not be
    // equal.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(grid->values[i], Value{std::int32_t{i + 1}});
}

// The print-outs are compared, not the files, because object order and ids may differ between two
// streams that hold the same graph. The grid lines are taken out of the expected text since our
// records cannot write that member.
TEST(SerialInterop, ReferenceReadsWhatWeWrite) {
    REQUIRE_MONO(exe);
    testing_support::TempDir dir;
    MonoWrite(exe, dir.path() / "mono.bin");
    const std::string expected = WithoutUndeclared(MonoRead(exe, dir.path() / "mono.bin"));
    // An empty text would equal the output of a run that printed nothing, and the comparisons
    // below would prove little.
    ASSERT_FALSE(expected.empty());

    // Built from scratch, and read from the reference file and written again.
    auto built = WriteObject(interop::BuildSmall(), interop::Settings());
    ASSERT_TRUE(built.ok()) << built.error;
    ASSERT_TRUE(engine::Files::WriteAtomic(dir.path() / "built.bin", built.bytes));
    EXPECT_EQ(MonoRead(exe, dir.path() / "built.bin"), expected);

    auto monoBytes = engine::Files::ReadBytes(dir.path() / "mono.bin").value();
    // The second route sends the reference's own file through our reader and writer, so a value
    // lost in reading shows up even if the writer is right.
    auto copied = ReadObject<interop::Root>(monoBytes);
    ASSERT_TRUE(copied.value) << copied.error;
    auto rewritten = WriteObject(*copied.value, interop::Settings());
    ASSERT_TRUE(engine::Files::WriteAtomic(dir.path() / "rewritten.bin", rewritten.bytes));
    EXPECT_EQ(MonoRead(exe, dir.path() / "rewritten.bin"), expected);

    // Header and library record are the reference's to the byte.
    const std::size_t prefix = 17 + 5 + 1 + std::string_view(interop::kLibrary).size();
    // The prefix is 85 bytes: 17 for the header (a type byte and four 32-bit integers), 5 for the
    // library record's type byte and id, 1 for the string length and 62 for the name. One length
    // byte is enough only for names under 128 bytes. The check keeps the iterators below inside
    // the buffer.
    ASSERT_GT(monoBytes.size(), prefix);
    EXPECT_EQ(std::vector<std::uint8_t>(built.bytes.begin(), built.bytes.begin() + prefix),
              std::vector<std::uint8_t>(monoBytes.begin(), monoBytes.begin() + prefix));
}
