// The reader on streams written by hand from the published format: what the
// reference serializer does not emit, and the hardening against bad input.
#include "engine/serial/NrbfReader.h"
#include "tests/engine/serial/InteropSchema.h"
#include "tests/engine/serial/StreamBuilder.h"

#include <gtest/gtest.h>

using namespace engine::serial;
using interop::StreamBuilder;

namespace {

/// Upgrade as a class whose members carry the base-class prefix form, one of
/// them an auto-property, followed by bytes that are not a record.
std::vector<std::uint8_t> PrefixedUpgrade() {
    StreamBuilder s;
    // The class record below ends with the same id 2, which ties it to this library.
    s.Header().Library(2, "Game");
    s.U8(5)
        .I32(1)
        .Str("Upgrade")
        .I32(3)
        .Str("UpgradeBase+level")
        .Str("UpgradeBase+<price>k__BackingField")
        .Str("factor");
    // Three bytes mark all members as primitive, then come their types: 32-bit integer, 64-bit
    // integer and double.
    s.U8(0).U8(0).U8(0).U8(8).U8(9).U8(6).I32(2);
    // The 64-bit price is written as two halves, low one first: 34 and 0 give 34.
    s.I32(12).I32(34).I32(0).F64(0.5);
    s.End();
    s.U8(0xFF).U8(0xFF); // behind the message end: never read
    return s.bytes;
}

} // namespace

// The stream names are "UpgradeBase+level" and "UpgradeBase+<price>k__BackingField", yet the
// record declares plain "level" and "price". Both the prefix and the backing-field wrapping have
// to be stripped for the values to land.
TEST(SerialReader, MatchesInheritedPrefixAndBackingFieldNames) {
    auto read = ReadObject<interop::Upgrade>(PrefixedUpgrade());
    ASSERT_TRUE(read.value) << read.error;
    EXPECT_EQ(read.value->level, 12);
    EXPECT_EQ(read.value->price, 34);
    EXPECT_EQ(read.value->factor, 0.5);
}

TEST(SerialReader, ReadsArraysWithLowerBounds) {
    StreamBuilder s;
    s.Header();
    // int[] with lower bound 10 (single with offset), then a 2x2 string array with bounds 1 and -1.
    s.U8(16).I32(1).I32(2).U8(9).I32(2).U8(9).I32(3);
    // Array 2 has rank 1, length 3 and lower bound 10, followed by the element type and the values
    // 7, 8 and 9.
    s.U8(7).I32(2).U8(3).I32(1).I32(3).I32(10).U8(0).U8(8).I32(7).I32(8).I32(9);
    // Array 3 has rank 2, then its two lengths, then its two lower bounds.
    s.U8(7).I32(3).U8(5).I32(2).I32(2).I32(2).I32(1).I32(-1).U8(1);
    // The four elements are a new string with id 4, a null, a reference back to that string and a
    // null run of length one.
    s.U8(6).I32(4).Str("a").U8(10).U8(9).I32(4).U8(13).U8(1);
    s.End();
    auto read = ReadGraph(s.bytes);
    ASSERT_TRUE(read.graph) << read.error;
    const ArrayObject* single = read.graph->Find(2)->AsArray();
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(single->arrayType, BinaryArrayType::SingleOffset);
    EXPECT_EQ(single->lowerBounds, (std::vector<std::int32_t>{10}));
    // The bound is kept apart from the values, which stay indexed from zero: the element at 10 is
    // values[0].
    EXPECT_EQ(single->values, (std::vector<Value>{std::int32_t{7}, std::int32_t{8}, std::int32_t{9}}));
    const ArrayObject* grid = read.graph->Find(3)->AsArray();
    EXPECT_EQ(grid->arrayType, BinaryArrayType::RectangularOffset);
    EXPECT_EQ(grid->lowerBounds, (std::vector<std::int32_t>{1, -1}));
    // The back reference shows up as the text itself, and the null run as an ordinary null.
    EXPECT_EQ(grid->values,
              (std::vector<Value>{std::string("a"), std::monostate{}, std::string("a"), std::monostate{}}));
}

TEST(SerialReader, RefusesBadStreamsWithAReason) {
    // Builds 199 nested objects: one full class record, then 198 short ones that reuse its layout
    // by id, each being the `next` of the one before. A null closes the innermost.
    auto deep = [] {
        StreamBuilder s;
        s.Header().U8(4).I32(1).Str("Nest").I32(1).Str("next").U8(2);
        for (int i = 2; i < 200; ++i) s.U8(1).I32(-i).I32(1);
        return s.U8(10).End().bytes;
    };
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* reason;
    };
    // Each stream is meant to break one rule. The length bytes FF FF 7F, for example, carry seven
    // bits each and announce 2097151 bytes that are not there; a length prefix that runs on past
    // five bytes is refused as such. The null run claims three entries in an array of two.
    const std::vector<Case> cases = {
        {"empty", {}, "truncated"},
        {"wrong header", StreamBuilder().U8(1).I32(1).I32(-1).I32(1).I32(0).End().bytes, "header"},
        {"wrong version", StreamBuilder().U8(0).I32(1).I32(-1).I32(2).I32(0).End().bytes, "version"},
        {"no message end", StreamBuilder().Header().U8(6).I32(1).Str("x").bytes, "truncated"},
        {"string longer than the stream", StreamBuilder().Header().U8(6).I32(1).U8(0xFF).U8(0xFF).U8(0x7F).bytes,
         "truncated"},
        {"string length prefix too long",
         StreamBuilder().Header().U8(6).I32(1).U8(0xFF).U8(0xFF).U8(0xFF).U8(0xFF).U8(0xFF).U8(1).bytes, "prefix"},
        {"negative array length", StreamBuilder().Header().U8(15).I32(1).I32(-1).U8(8).End().bytes, "out of range"},
        {"array longer than the stream", StreamBuilder().Header().U8(15).I32(1).I32(1000).U8(8).End().bytes,
         "bytes left"},
        {"member count beyond the stream", StreamBuilder().Header().U8(4).I32(1).Str("C").I32(100000).bytes,
         "out of range"},
        {"rank out of range", StreamBuilder().Header().U8(7).I32(1).U8(2).I32(1000).bytes, "rank"},
        {"null run past the end", StreamBuilder().Header().U8(16).I32(1).I32(2).U8(13).U8(3).End().bytes, "null run"},
        {"reference to a missing object", StreamBuilder().Header().U8(16).I32(1).I32(1).U8(9).I32(77).End().bytes,
         "missing object 77"},
        {"root missing", StreamBuilder().Header(5).U8(6).I32(1).Str("x").End().bytes, "missing object 5"},
        {"id used twice", StreamBuilder().Header().U8(6).I32(1).Str("x").U8(6).I32(1).Str("y").End().bytes, "twice"},
        {"class id before its class", StreamBuilder().Header().U8(1).I32(1).I32(9).End().bytes, "no earlier class"},
        {"unknown library", StreamBuilder().Header().U8(5).I32(1).Str("C").I32(0).I32(3).End().bytes, "library"},
        {"bad primitive type", StreamBuilder().Header().U8(15).I32(1).I32(1).U8(4).End().bytes, "primitive"},
        {"bad record type", StreamBuilder().Header().U8(21).End().bytes, "record type 21"},
        {"deep nesting", deep(), "deeper"},
    };
    for (const Case& c : cases) {
        auto read = ReadGraph(c.bytes);
        EXPECT_FALSE(read.graph) << c.name;
        // Only a fragment of the message has to match, so its wording may change around that
        // fragment.
        EXPECT_NE(read.error.find(c.reason), std::string::npos) << c.name << ": " << read.error;
    }
}

TEST(SerialReader, BuildsOnlyClassesOnTheAllowList) {
    // A stream whose root is an Upgrade holds no class a Vehicle may not hold,
    // but one rooted at a Root holds classes an Upgrade may not.
    auto root = WriteObject(interop::BuildLarge());
    ASSERT_TRUE(root.ok());
    auto refused = ReadObject<interop::Upgrade>(root.bytes);
    EXPECT_FALSE(refused.value);
    // The refusal names the allow list and not a mismatch of the root's type, which shows which of
    // the two checks stopped the stream.
    EXPECT_NE(refused.error.find("class \"Root\" is not allowed"), std::string::npos) << refused.error;
    // The list covers more than the described classes: a vector of wheels also needs the generic
    // List type that holds it in the stream.
    EXPECT_TRUE(AllowedClasses<interop::Root>().contains("System.Collections.Generic.List`1[[Wheel]]"));
}
