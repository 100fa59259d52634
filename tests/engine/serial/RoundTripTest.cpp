/*
 * Writes object graphs to bytes, reads them back and compares both the values and the bytes of a
 * second write. Untyped graphs go through MustWrite and MustRead, while records from the interop
 * graph go through WriteObject and ReadObject, and one test holds the two writers to the same
 * output. Inputs come from three places: a graph built by hand, ready-made records, and a raw
 * stream put together byte by byte. Comparing bytes after a second write catches losses that the
 * checks on single values do not look for.
 */
#include "engine/serial/NrbfReader.h"
#include "engine/serial/NrbfWriter.h"
#include "engine/serial/Schema.h"
#include "tests/engine/serial/InteropGraph.h"
#include "tests/engine/serial/StreamBuilder.h"

#include <gtest/gtest.h>

using namespace engine::serial;

namespace {

// EXPECT is used because gtest's ASSERT macros need a function that returns void. A failed write
// is recorded and the test goes on with whatever bytes the result holds.
std::vector<std::uint8_t> MustWrite(const Graph& g) {
    auto w = WriteGraph(g);
    EXPECT_TRUE(w.ok()) << w.error;
    return w.bytes;
}

// A failed read is reported and gives an empty Graph, so the missing result is never dereferenced
// here.
Graph MustRead(const std::vector<std::uint8_t>& bytes) {
    auto r = ReadGraph(bytes);
    EXPECT_TRUE(r.graph) << r.error;
    return r.graph ? std::move(*r.graph) : Graph{};
}

TypeInfo Prim(PrimitiveType p) { return {BinaryType::Primitive, p, {}, {}}; }

/// A generic graph with what the typed records do not produce: every primitive
/// kind, an untyped class record, an object array with typed primitives and a
/// null run longer than 255, rectangular and offset arrays.
Graph BuildGeneric() {
    // The layout is held by a shared pointer and filled in after the object takes it, so members
    // added below are seen by every object that shares it.
    auto layout = std::make_shared<ClassLayout>();
    layout->name = "AllKinds";
    layout->library = "Lib";
    // The C++ type of each value decides the member type, so the explicit types matter: a plain
    // 250 would be an int and be written as another kind. Several values sit at the end of their
    // range, such as 65535 for 16 bits and ~0ull for 64.
    const std::vector<std::pair<std::string, Value>> members = {
        {"b", true},
        {"u8", std::uint8_t{250}},
        {"c", char16_t{0x20AC}},
        {"m", Decimal{"-79228162514264337593543950335"}},
        {"d", -2.5e300},
        {"i16", std::int16_t{-2}},
        {"i32", std::int32_t{-3}},
        {"i64", std::int64_t{-4}},
        {"i8", std::int8_t{-5}},
        {"f", 1.25f},
        {"ts", TimeSpanValue{-1}},
        {"dt", DateTimeValue{3'155'378'975'999'999'999, 2}},
        {"u16", std::uint16_t{65535}},
        {"u32", std::uint32_t{0xFFFFFFFF}},
        {"u64", std::uint64_t{~0ull}},
    };
    ClassObject all;
    all.layout = layout;
    // Names, types and values are parallel lists, so each pass appends to all three. These fifteen
    // members take indexes 0 to 14, which the test compares directly.
    for (const auto& [name, value] : members) {
        layout->memberNames.push_back(name);
        layout->memberTypes.push_back(Prim(PrimitiveOf(value)));
        all.values.push_back(value);
    }
    // Five reference members follow at indexes 15 to 19. The names here, the types below and the
    // references after them must stay in the same order, because the test finds each member by its
    // index.
    layout->memberNames.insert(layout->memberNames.end(), {"objects", "grid", "offset", "untyped", "again"});
    layout->memberTypes.push_back({BinaryType::ObjectArray, {}, {}, {}});
    layout->memberTypes.push_back({BinaryType::SystemClass, {}, "System.Int32[,]", {}});
    layout->memberTypes.push_back({BinaryType::SystemClass, {}, "System.String[*]", {}});
    layout->memberTypes.push_back({BinaryType::Object, {}, {}, {}});
    layout->memberTypes.push_back({BinaryType::Class, {}, "AllKinds", "Lib"});
    all.values.insert(all.values.end(), {ObjectRef{2}, ObjectRef{3}, ObjectRef{4}, ObjectRef{5}, ObjectRef{6}});

    ArrayObject objects;
    objects.elementType = {BinaryType::Object, {}, {}, {}};
    // Only slots 0, 1 and 302 are filled. Slots 2 to 301 stay null, a run of 300, which is more
    // than a one-byte count can hold.
    objects.lengths = {303};
    objects.values.resize(303);
    objects.values[0] = std::int32_t{7};
    objects.values[1] = std::string("text");
    // This is the object that the "untyped" member also refers to, so the graph reaches it by two
    // paths.
    objects.values[302] = ObjectRef{5};

    ArrayObject grid;
    grid.arrayType = BinaryArrayType::Rectangular;
    grid.elementType = Prim(PrimitiveType::Int32);
    grid.lengths = {2, 3};
    // The cells of the 2 by 3 grid lie in one flat list of 2 * 3 = 6 values, so the last one,
    // values[5], is 5.
    for (int i = 0; i < 6; ++i) grid.values.push_back(std::int32_t{i});

    ArrayObject offset;
    offset.arrayType = BinaryArrayType::SingleOffset;
    offset.elementType = {BinaryType::String, {}, {}, {}};
    offset.lengths = {2};
    // With a lower bound of 5 and a length of 2, the valid indexes are 5 and 6. The values are
    // still stored from position 0.
    offset.lowerBounds = {5};
    offset.values = {std::string("text"), std::monostate{}};

    // Two member names with an empty type list make this the untyped class record. The values
    // alone tell what the members hold.
    auto untypedLayout = std::make_shared<ClassLayout>(ClassLayout{"Untyped", {}, {"x", "y"}, {}});
    ClassObject untyped{untypedLayout, {std::int64_t{9}, std::string("y")}, false};

    ClassObject again = all; // same layout: written with a class id
    // The copied last member would be a reference to object 6, which is this object itself. Null
    // ends the chain there.
    again.values.back() = std::monostate{};

    Graph g;
    // The keys must match the numbers in the ObjectRef values above, since references are resolved
    // by id.
    g.objects.emplace(1, Object{all});
    g.objects.emplace(2, Object{objects});
    g.objects.emplace(3, Object{grid});
    g.objects.emplace(4, Object{offset});
    g.objects.emplace(5, Object{untyped});
    g.objects.emplace(6, Object{again});
    g.root = ObjectRef{1};
    return g;
}

} // namespace

TEST(SerialRoundTrip, GenericGraphKeepsEveryRecordKind) {
    Graph original = BuildGeneric();
    auto bytes = MustWrite(original);
    Graph back = MustRead(bytes);
    // Written again, the graph read back gives the same bytes: nothing was lost.
    EXPECT_EQ(MustWrite(back), bytes);

    // Objects in the graph read back are reached from its root and through its members, so the
    // checks do not rely on the ids chosen in BuildGeneric.
    const ClassObject* all = back.Find(back.root)->AsClass();
    ASSERT_NE(all, nullptr);
    const ClassObject* source = original.Find(1)->AsClass();
    // Only the primitive members are compared by value. From index 15 on the members are
    // references, and each is followed below to the object behind it.
    for (std::size_t i = 0; i < 15; ++i) EXPECT_EQ(all->values[i], source->values[i]) << all->layout->memberNames[i];

    const ArrayObject* objects = back.Find(all->values[15])->AsArray();
    ASSERT_NE(objects, nullptr);
    ASSERT_EQ(objects->values.size(), 303u);
    EXPECT_EQ(objects->values[0], Value{std::int32_t{7}});
    EXPECT_EQ(objects->values[1], Value{std::string("text")});
    // Slot 301 is the last of the null run. A wrong run length would move the reference in slot
    // 302 as well.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(objects->values[301]));

    const ArrayObject* grid = back.Find(all->values[16])->AsArray();
    EXPECT_EQ(grid->arrayType, BinaryArrayType::Rectangular);
    EXPECT_EQ(grid->lengths, (std::vector<std::int32_t>{2, 3}));
    EXPECT_EQ(grid->values[5], Value{std::int32_t{5}});

    const ArrayObject* offset = back.Find(all->values[17])->AsArray();
    EXPECT_EQ(offset->lowerBounds, (std::vector<std::int32_t>{5}));
    EXPECT_EQ(offset->values[0], Value{std::string("text")});

    const ClassObject* untyped = back.Find(all->values[18])->AsClass();
    EXPECT_TRUE(untyped->layout->memberTypes.empty());
    EXPECT_EQ(untyped->values[0], Value{std::int64_t{9}});
    // The shared object is one object, referenced from the member and the array.
    EXPECT_EQ(all->values[18], objects->values[302]);

    const ClassObject* again = back.Find(all->values[19])->AsClass();
    // Pointers are compared, not contents: both objects must share one layout after reading, as
    // they did before writing.
    EXPECT_EQ(again->layout.get(), all->layout.get());
}

TEST(SerialRoundTrip, TypedGraphKeepsValuesAndSharing) {
    interop::Root original = interop::BuildSmall();
    auto bytes = WriteObject(original, interop::Settings());
    ASSERT_TRUE(bytes.ok()) << bytes.error;
    EXPECT_EQ(WriteObject(original, interop::Settings()).bytes, bytes.bytes) << "the writer is deterministic";

    auto read = ReadObject<interop::Root>(bytes.bytes);
    ASSERT_TRUE(read.value) << read.error;
    const interop::Root& r = *read.value;
    ASSERT_EQ(r.vehicles.size(), 3u);
    EXPECT_EQ(r.vehicles[2], nullptr);
    // The third vehicle is null, so only the first two can be dereferenced.
    for (int i = 0; i < 2; ++i) {
        const auto& a = *original.vehicles[i];
        const auto& b = *r.vehicles[i];
        EXPECT_EQ(b.id, a.id);
        EXPECT_EQ(b.name, a.name);
        EXPECT_EQ(b.isUnlocked, a.isUnlocked);
        ASSERT_EQ(b.upgrades.size(), a.upgrades.size());
        EXPECT_EQ(b.upgrades.back()->price, a.upgrades.back()->price);
        // This compares pointers. The best upgrade must be the very object in the list, not an
        // equal copy of it.
        EXPECT_EQ(b.best, b.upgrades[0]);
        EXPECT_EQ(b.colors, a.colors);
        EXPECT_EQ(b.bought, a.bought);
        EXPECT_EQ(b.played, a.played);
        EXPECT_EQ(b.grade, a.grade);
        EXPECT_EQ(b.money, a.money);
        EXPECT_EQ(b.tag, a.tag);
        EXPECT_EQ(std::tie(b.b, b.sb, b.s, b.us, b.ui, b.ul, b.Rank),
                  std::tie(a.b, a.sb, a.s, a.us, a.ui, a.ul, a.Rank));
    }
    // Sharing is checked across the graph too: the current vehicle is the same object as the
    // second list entry.
    EXPECT_EQ(r.current, r.vehicles[1]);
    EXPECT_EQ(r.scores, original.scores);
    EXPECT_EQ(r.names, original.names);
    ASSERT_EQ(r.wheels.size(), 2u);
    EXPECT_EQ(r.wheels[0]->mode, interop::Mode::Trial);
    EXPECT_EQ(r.wheels[0]->grip, 0.75f);
    EXPECT_EQ(r.wheels[1], nullptr);
    EXPECT_EQ(r.tags, original.tags);
    EXPECT_EQ(r.jagged, original.jagged);
    EXPECT_EQ(r.modes, original.modes);
}

TEST(SerialRoundTrip, RecordsAreWrittenStraightAsTheirGraphWould) {
    // The typed writer skips the generic graph; its bytes and its refusals are
    // those of writing the graph.
    interop::Root badDecimal = interop::BuildSmall();
    badDecimal.vehicles[0]->money = Decimal{"1e5"};
    struct Case {
        const char* name;
        interop::Root graph;
    };
    // The bad record is a case of its own because both paths must refuse it with the same error
    // and leave the same bytes, not just agree on good input.
    const Case cases[] = {{"small", interop::BuildSmall()}, {"large", interop::BuildLarge()}, {"bad", badDecimal}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto straight = WriteObject(c.graph, interop::Settings());
        auto viaGraph = WriteGraph(ToGraph(c.graph, interop::Settings()));
        EXPECT_EQ(straight.error, viaGraph.error);
        EXPECT_EQ(straight.bytes, viaGraph.bytes);
    }
    // The loop would also pass if both paths accepted the exponent form, so the message is checked
    // once against fixed text.
    EXPECT_EQ(WriteObject(badDecimal, interop::Settings()).error, "malformed decimal \"1e5\"");
}

TEST(SerialRoundTrip, MissingMembersKeepDefaultsAndUnknownOnesAreSkipped) {
    // An Upgrade written with a member the record does not know and without "factor".
    auto layout = std::make_shared<ClassLayout>(
        ClassLayout{"Upgrade",
                    "Lib",
                    {"level", "extra", "price"},
                    {Prim(PrimitiveType::Int32), {BinaryType::String, {}, {}, {}}, Prim(PrimitiveType::Int64)}});
    Graph g;
    // Values are matched to the layout's names by position: level 4, extra "?", price 99. The
    // unknown string stands between two known members, so price is only right if the reader steps
    // over exactly that string.
    g.objects.emplace(1, Object{ClassObject{layout, {std::int32_t{4}, std::string("?"), std::int64_t{99}}, false}});
    g.root = ObjectRef{1};
    auto read = ReadObject<interop::Upgrade>(MustWrite(g));
    ASSERT_TRUE(read.value) << read.error;
    EXPECT_EQ(read.value->level, 4);
    EXPECT_EQ(read.value->price, 99);
    // No value for factor is in the stream, so it keeps what a new Upgrade starts with.
    EXPECT_EQ(read.value->factor, 0.0);
}

TEST(SerialRoundTrip, ValueTypeUsedAgainIsWrittenOnce) {
    // A value type inline in the root that refers to itself, and the root's
    // second member referring to it: written inline once, then by reference.
    interop::StreamBuilder s;
    // Holder takes id 1, which is the root id Header writes by default. The id -5 then appears
    // three times: where V is defined as the value of "a", in V's own "self" member, and as the
    // value of "b".
    s.Header().U8(4).I32(1).Str("Holder").I32(2).Str("a").Str("b").U8(2).U8(2);
    s.U8(4).I32(-5).Str("V").I32(1).Str("self").U8(2).U8(9).I32(-5);
    s.U8(9).I32(-5).End();
    Graph g = MustRead(s.bytes);
    auto bytes = MustWrite(g);
    Graph back = MustRead(bytes);
    const ClassObject* holder = back.Find(back.root)->AsClass();
    EXPECT_EQ(holder->values[0], holder->values[1]);
    EXPECT_TRUE(back.Find(holder->values[0])->AsClass()->valueType);
    // The comparison is with the writer's first output, not with the bytes built by hand.
    EXPECT_EQ(MustWrite(back), bytes);
}
