// savetool: inspects and copies save files.
//   savetool show FILE      prints the saved graph as JSON
//   savetool copy IN OUT    reads IN through the hardened reader and writes it
//                           to OUT (a ".gd" save) through the game's atomic save path
#include "engine/base/Log.h"
#include "engine/io/Application.h"
#include "engine/io/Files.h"
#include "engine/serial/NrbfReader.h"
#include "engine/serial/NrbfWriter.h"
#include "framework/save/FileData.h"
#include "tools/savetool/GraphJson.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace {

using engine::serial::Graph;

/// The graph in `file`, or nothing after printing one line that says why.
std::optional<Graph> ReadSave(const std::string& file) {
    auto bytes = engine::Files::ReadBytes(file);
    if (!bytes) {
        std::cerr << "savetool: " << file << ": cannot be opened\n";
        return std::nullopt;
    }
    auto read = engine::serial::ReadGraph(*bytes);
    if (!read.graph) {
        std::cerr << "savetool: " << file << ": " << read.error << "\n";
        return std::nullopt;
    }
    return std::move(read.graph);
}

int Show(const std::string& file) {
    auto graph = ReadSave(file);
    if (!graph) return 1;
    std::cout << savetool::GraphToJson(*graph).dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace)
              << "\n";
    return 0;
}

int Copy(const std::string& in, const std::filesystem::path& out) {
    if (out.extension() != ".gd" || out.stem().empty()) {
        std::cerr << "savetool: " << out.string() << ": the copy must be a save file named <name>.gd\n";
        return 1;
    }
    auto graph = ReadSave(in);
    if (!graph) return 1;
    engine::Application::SetPersistentDataPath(std::filesystem::absolute(out).parent_path());
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    std::string failure;
    game::FileData::SaveWith(
        out.stem().string(), [&] { return engine::serial::WriteGraph(*graph); },
        [&](const std::string& f) { failure = f; });
    if (!failure.empty()) {
        std::cerr << "savetool: " << out.string() << ": " << failure << "\n";
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Inspects and copies save files"};
    app.require_subcommand(1);
    std::string file, in, out;
    auto* show = app.add_subcommand("show", "Print the saved graph as JSON");
    show->add_option("FILE", file, "save file")->required();
    auto* copy = app.add_subcommand("copy", "Read a save and write it again through the game's save path");
    copy->add_option("IN", in, "save file to read")->required();
    copy->add_option("OUT", out, "save file to write (<name>.gd)")->required();
    CLI11_PARSE(app, argc, argv);
    if (*show) return Show(file);
    return Copy(in, out);
}
