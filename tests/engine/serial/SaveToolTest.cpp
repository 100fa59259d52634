/*
 * Runs the save tool as a separate process and judges it by its printed text, its exit code and
 * the files it leaves. RunTool is the path to the tool in each test. The input is one fixture
 * file, and output files go to a temporary directory. The tool and the fixture directory are named
 * by macros that must be defined when this is compiled.
 */
#include "engine/io/Files.h"
#include "engine/serial/NrbfReader.h"
#include "support/TempDir.h"
#include "tests/engine/serial/InteropGraph.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

const std::string kMonoFile = std::string(RACER_SERIAL_FIXTURES) + "/mono_interop.bin";

/// Runs the save tool; gives its standard output and error, and the exit code.
std::string RunTool(const std::string& args, int& exitCode) {
    std::string out;
    // A pipe opened for reading carries standard output only, so 2>&1 joins the error text to it.
    FILE* pipe = ::popen((std::string(RACER_SAVETOOL) + " " + args + " 2>&1").c_str(), "r");
    char buffer[4096];
    // The buffer is not null-terminated, so exactly n bytes are appended. A read of 0 ends the
    // loop.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    int status = ::pclose(pipe);
    // The status from pclose is encoded and must be unpacked. A tool ended by a signal gives -1,
    // which matches neither expected code, 0 or 1.
    exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return out;
}

} // namespace

TEST(SaveTool, ShowPrintsAReferenceWrittenSaveAsJson) {
    int code = 0;
    auto json = nlohmann::json::parse(RunTool("show " + kMonoFile, code));
    ASSERT_EQ(code, 0);
    const int rootId = json["root"]["$ref"];
    std::map<int, nlohmann::json> byId;
    // The tool prints objects as a flat list and links them by "$ref" ids, so an index by id is
    // needed to follow a link.
    for (const auto& o : json["objects"]) byId[o["id"]] = o;
    const auto& root = byId.at(rootId);
    EXPECT_EQ(root["class"], "Root");
    EXPECT_EQ(root["members"]["nothing"], nullptr);
    const auto& vehicles = byId.at(root["members"]["vehicles"]["$ref"]);
    EXPECT_EQ(vehicles["elementType"], "Vehicle");
    EXPECT_EQ(vehicles["items"][2], nullptr);
    const auto& car0 = byId.at(vehicles["items"][0]["$ref"]);
    EXPECT_EQ(car0["members"]["name"], "car0");
    EXPECT_EQ(car0["members"]["money"]["decimal"], "12.345");
    EXPECT_EQ(car0["members"]["bought"]["kind"], "Utc");
    // This value is above the signed 64-bit maximum of about 9.22e18, so it only survives if it is
    // printed as unsigned.
    EXPECT_EQ(car0["members"]["ul"], 18000000000000000000ull);
    const auto& grid = byId.at(root["members"]["grid"]["$ref"]);
    EXPECT_EQ(grid["array"], "Rectangular");
    EXPECT_EQ(grid["lengths"], nlohmann::json::array({2, 3}));
}

TEST(SaveTool, UnreadableFilesGiveOneLineAndExitOne) {
    testing_support::TempDir dir;
    auto bytes = engine::Files::ReadBytes(kMonoFile).value();
    // Keeping just the first 100 bytes gives a file that starts correctly but ends too early. The
    // other case is a path that was never created.
    bytes.resize(100);
    ASSERT_TRUE(engine::Files::WriteAtomic(dir.path() / "cut.gd", bytes));
    for (const std::string& file : {(dir.path() / "cut.gd").string(), (dir.path() / "missing.gd").string()}) {
        int code = 0;
        std::string out = RunTool("show " + file, code);
        EXPECT_EQ(code, 1);
        EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
        EXPECT_NE(out.find(file), std::string::npos) << out;
    }
}

TEST(SaveTool, CopyWritesTheSameGraphThroughTheSavePath) {
    testing_support::TempDir dir;
    const std::string copy = (dir.path() / "copy.gd").string();
    int code = 0;
    RunTool("copy " + kMonoFile + " " + copy, code);
    ASSERT_EQ(code, 0);
    EXPECT_EQ(std::filesystem::directory_iterator(dir.path())->path(), copy) << "no temporary file is left";
    auto original = engine::serial::ReadObject<interop::Root>(engine::Files::ReadBytes(kMonoFile).value());
    auto copied = engine::serial::ReadObject<interop::Root>(engine::Files::ReadBytes(copy).value());
    ASSERT_TRUE(copied.value) << copied.error;
    EXPECT_EQ(copied.value->names, original.value->names);
    EXPECT_EQ(copied.value->vehicles[1]->upgrades.size(), 3u);

    REQUIRE_MONO(exe);
    int status = 0;
    // The same reader prints the original and the copy, and the two texts must match. This also
    // covers members that interop::Root does not declare.
    std::string fromOriginal = interop::RunInterop(exe, "read " + kMonoFile, status);
    EXPECT_EQ(interop::RunInterop(exe, "read " + copy, status), fromOriginal) << "every member, undeclared ones too";

    // The same copy with a .bin name must fail, while the .gd name above was accepted.
    RunTool("copy " + kMonoFile + " " + (dir.path() / "copy.bin").string(), code);
    EXPECT_EQ(code, 1) << "a copy is a save file";
}
