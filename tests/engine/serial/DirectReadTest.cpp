// The records filled straight from a stream against the records read through
// the generic graph: the same records, sharing included, and the same refusal
// for every stream, on the reference's files, on ours, and on their
// truncations and corruptions.
#include "engine/io/Files.h"
#include "engine/serial/NrbfReader.h"
#include "engine/serial/NrbfWriter.h"
#include "tests/engine/serial/InteropGraph.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace engine::serial;

namespace {

/// What a reader made of a stream: its refusal, or the records written again
/// (equal records with equal sharing give equal bytes).
struct Outcome {
    std::string error;
    std::vector<std::uint8_t> records;
    friend bool operator==(const Outcome&, const Outcome&) = default;
};

Outcome OutcomeOf(const ObjectReadResult<interop::Root>& read) {
    if (!read.value) return {read.error, {}};
    auto written = WriteObject(*read.value, interop::Settings());
    return {read.error, written.ok() ? written.bytes : std::vector<std::uint8_t>{}};
}

/// Both readers on `bytes`; fails the test where they disagree.
void ExpectSameReading(std::span<const std::uint8_t> bytes, const std::string& what) {
    const Outcome direct = OutcomeOf(ReadObject<interop::Root>(bytes));
    const Outcome viaGraph = OutcomeOf(ReadObjectViaGraph<interop::Root>(bytes));
    EXPECT_EQ(direct.error, viaGraph.error) << what;
    EXPECT_TRUE(direct.records == viaGraph.records) << what << ": the records differ";
}

std::vector<std::uint8_t> Fixture(const std::string& name) {
    return engine::Files::ReadBytes(std::filesystem::path(RACER_SERIAL_FIXTURES) / name).value();
}

std::vector<std::uint8_t> Written(const interop::Root& root) { return WriteObject(root, interop::Settings()).bytes; }

/// The value of member `name` of a graph's root object.
Value& RootMember(Graph& graph, const std::string& name) {
    auto& root = std::get<ClassObject>(graph.objects.at(std::get<ObjectRef>(graph.root).id).body);
    const auto& names = root.layout->memberNames;
    return root.values.at(static_cast<std::size_t>(std::find(names.begin(), names.end(), name) - names.begin()));
}

/// The first element of the array behind list or array value `v`.
Value& FirstElement(Graph& graph, const Value& v) {
    auto& object = graph.objects.at(std::get<ObjectRef>(v).id).body;
    if (auto* list = std::get_if<ClassObject>(&object)) return FirstElement(graph, list->values[0]);
    return std::get<ArrayObject>(object).values.at(0);
}

} // namespace

TEST(SerialDirectRead, FillsTheRecordsOfEveryGoodStreamItself) {
    // The good streams never take the generic path: their records come from the tape.
    const std::vector<std::pair<std::string, std::vector<std::uint8_t>>> streams = {
        {"reference small", Fixture("mono_interop.bin")},
        {"reference large", Fixture("mono_large.bin")},
        {"ours small", Written(interop::BuildSmall())},
        {"ours large", Written(interop::BuildLarge())},
    };
    for (const auto& [name, bytes] : streams) {
        auto tape = ReadTape(bytes, AllowFilterOf<interop::Root>(), {});
        ASSERT_TRUE(tape.tape) << name << ": " << tape.error;
        auto filled = FillObject<interop::Root>(*tape.tape);
        ASSERT_TRUE(filled && filled->value) << name;
        ExpectSameReading(bytes, name);
    }
    auto small = ReadObject<interop::Root>(Written(interop::BuildSmall()));
    ASSERT_TRUE(small.value);
    EXPECT_EQ(small.value->current, small.value->vehicles[1]) << "a shared object is one record";
    EXPECT_EQ(small.value->vehicles[0]->best, small.value->vehicles[0]->upgrades[0]);
}

TEST(SerialDirectRead, AgreesWithTheGraphOnEveryTruncationAndCorruption) {
    const std::vector<std::pair<std::string, std::vector<std::uint8_t>>> streams = {
        {"reference", Fixture("mono_interop.bin")},
        {"ours", Written(interop::BuildSmall())},
        {"prefixed members", Fixture("base_prefix.bin")},
        {"lower bounds", Fixture("lower_bounds.bin")},
    };
    for (const auto& [name, bytes] : streams) {
        for (std::size_t size = 0; size < bytes.size(); ++size)
            ExpectSameReading(std::span(bytes).first(size), name + " cut at " + std::to_string(size));
        for (std::size_t at = 0; at < bytes.size(); ++at) {
            for (std::uint8_t change : {std::uint8_t{0xFF}, std::uint8_t(bytes[at] + 1)}) {
                auto corrupt = bytes;
                corrupt[at] = change;
                ExpectSameReading(corrupt, name + " byte " + std::to_string(at) + " = " + std::to_string(change));
            }
        }
    }
}

TEST(SerialDirectRead, AnObjectUsedAsTwoRecordTypesIsCheckedForEach) {
    // A shared object is reused only as the record type it was read as: read
    // as another, it gets that type's class check, never a cast of the record.
    struct Case {
        const char* name;
        const char* member;
        bool firstElement; ///< the member's first element, not the member
        const char* pointsAt;
        const char* error;
    };
    const Case cases[] = {
        {"current is a wheel", "current", false, "wheels", "Root.current: expected class Vehicle, found Wheel"},
        {"a wheel is a vehicle", "wheels", true, "vehicles", "Root.wheels: expected class Wheel, found Vehicle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Graph graph = *ReadGraph(Written(interop::BuildSmall())).graph;
        const Value target = FirstElement(graph, RootMember(graph, c.pointsAt));
        Value& member = RootMember(graph, c.member);
        (c.firstElement ? FirstElement(graph, member) : member) = target;
        auto bytes = WriteGraph(graph).bytes;
        auto read = ReadObject<interop::Root>(bytes);
        EXPECT_FALSE(read.value);
        EXPECT_EQ(read.error, c.error);
        ExpectSameReading(bytes, c.name);
    }
}
