#pragma once
// Save files: one object graph per file, "<name>.gd" in the persistent data
// folder, in the runtime's binary object-graph format.
//
// Saving writes the graph to bytes at once and hands them to the writer thread
// (SaveWriter), which writes a temporary file beside the save, syncs it and
// renames it over the save, so a failed or interrupted save leaves the old file
// whole. The outcome (log line, error callback) comes back on the main thread.
// Flush waits for the last write; loading and deleting wait for it first. A save
// that exists but cannot be read is moved aside ("<file>.unreadable-<time>")
// before anything can overwrite it. A name with a path separator or ".." is
// refused. No failure propagates to the caller: each is logged and, for a save,
// handed to the error callback.
#include "engine/serial/Schema.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>

namespace game {

class FileData {
public:
    using ErrorCallback = std::function<void(const std::string& failure)>;

    /// Why a graph that was read is still unusable, or "".
    template <class T>
    using Check = std::function<std::string(const T&)>;

    /// The graph saved under `fileName`, or nothing when there is none, it
    /// cannot be read, or `check` finds it unusable (then it is set aside too).
    template <engine::serial::DescribedClass T>
    static std::shared_ptr<T> Load(const std::string& fileName, const Check<T>& check = {}) {
        std::shared_ptr<T> root;
        LoadWith(fileName, [&root, &check](std::span<const std::uint8_t> bytes) {
            auto read = engine::serial::ReadObject<T>(bytes);
            if (read.error.empty() && read.value && check) read.error = check(*read.value);
            if (read.error.empty()) root = std::move(read.value);
            return read.error;
        });
        return root;
    }

    template <engine::serial::DescribedClass T>
    static void Save(const std::string& fileName, const T& obj, const ErrorCallback& onError = {}) {
        SaveWith(
            fileName, [&obj] { return engine::serial::WriteObject(obj); }, onError);
    }

    static void Delete(const std::string& fileName);

    /// Waits until every save asked for is on the disk and reports the outcomes.
    static void Flush();

    /// The file behind a save name: <persistent data folder>/<fileName>.gd.
    static std::filesystem::path PathOf(const std::string& fileName);

    /// Turns a file's bytes into the caller's graph; gives why it failed, or "".
    using Decoder = std::function<std::string(std::span<const std::uint8_t>)>;
    using Encoder = std::function<engine::serial::GraphWriteResult()>;
    static void LoadWith(const std::string& fileName, const Decoder& decode);
    static void SaveWith(const std::string& fileName, const Encoder& encode, const ErrorCallback& onError);
};

} // namespace game
