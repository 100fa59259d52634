#pragma once
// What the file-reading fuzz targets share: one temporary folder per process,
// used as the data folder and as the assets root, and writing an input there.
#include "engine/base/Log.h"
#include "engine/io/Application.h"
#include "engine/io/Resources.h"

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>

namespace fuzz {

inline const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "racer-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        std::filesystem::path made(pattern);
        std::filesystem::create_directories(made / "Resources");
        engine::Application::SetPersistentDataPath(made);
        engine::Resources::SetAssetsRoot(made);
        return made;
    }();
    return folder;
}

inline void WriteInput(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

/// Stops the run when an input was refused without a log line saying so.
inline void RequireLogged(const engine::LogCapture& log, engine::LogLevel atLeast) {
    for (const auto& line : log.Lines()) {
        if (line.level >= atLeast) return;
    }
    std::abort();
}

} // namespace fuzz
