/*
 * Handles names, paths, logging and errors for the typed Load and Save templates, which pass their
 * serialization in as a decoder or encoder. Failures travel as strings, with an empty one meaning
 * success. Loading decodes on the calling thread, while saving encodes there and leaves the disk
 * work to the shared SaveWriter.
 */
#include "framework/save/FileData.h"

#include "engine/base/Log.h"
#include "engine/io/Application.h"
#include "engine/io/Files.h"
#include "engine/time/WallClock.h"
#include "framework/save/SaveWriter.h"

#include <system_error>

namespace game {
namespace {

using engine::Log;

bool CheckName(const std::string& fileName) {
    if (engine::Files::IsPlainFileName(fileName)) return true;
    Log::Error("[FileData] Refused file name \"" + fileName + "\": it must not hold a path");
    return false;
}

/// Keeps an unreadable save for inspection instead of letting a save overwrite it.
void MoveAside(const std::string& fileName, const std::filesystem::path& path) {
    // The time in the suffix gives files set aside at different seconds different names.
    std::string suffix = ".unreadable-" + engine::DateTime::Now().Format("yyyyMMdd-HHmmss");
    if (auto aside = engine::Files::MoveAside(path, suffix)) {
        Log::Warning("[LoadData] " + fileName + " cannot be read; kept as " + aside->string());
    }
}

} // namespace

std::filesystem::path FileData::PathOf(const std::string& fileName) {
    return engine::Application::persistentDataPath() / (fileName + ".gd");
}

void FileData::Flush() { SaveWriter::Shared().Flush(); }

void FileData::LoadWith(const std::string& fileName, const Decoder& decode) {
    if (!CheckName(fileName)) return;
    // A save still queued would otherwise be missed, and the load would return the older file or
    // none.
    Flush();
    std::filesystem::path path = PathOf(fileName);
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        Log::Warning("[LoadData] Error " + fileName + " NOT found");
        return;
    }
    // Collects all three kinds of failure: a file that cannot be opened, the decoder's own message
    // and an exception it throws. Each one leads to the file being moved aside below.
    std::string error;
    if (auto bytes = engine::Files::ReadBytes(path)) {
        try {
            error = decode(*bytes);
        } catch (const std::exception& e) {
            error = e.what();
        }
    } else {
        error = "the file cannot be opened";
    }
    if (!error.empty()) {
        Log::Exception("[LoadData] Exception " + fileName + ": " + error);
        MoveAside(fileName, path);
        return;
    }
    Log::Info("[LoadData] Done: " + fileName);
}

void FileData::SaveWith(const std::string& fileName, const Encoder& encode, const ErrorCallback& onError) {
    // Captures copies because the write report holds this lambda and runs after SaveWith has
    // returned, when the caller's references may be gone.
    auto fail = [fileName, onError](const std::string& failure) {
        Log::Exception("[FileData] Save Exception " + fileName + ": " + failure);
        if (onError) onError(failure);
    };
    if (!CheckName(fileName)) {
        // CheckName has already logged the refusal, so the callback is called directly instead of
        // through fail.
        if (onError) onError("refused file name \"" + fileName + "\"");
        return;
    }
    std::filesystem::path path = PathOf(fileName);
    engine::serial::GraphWriteResult written;
    try {
        // Must run before returning: the encoder made by Save refers to the caller's object, which
        // may change or be destroyed afterwards.
        written = encode();
    } catch (const std::exception& e) {
        written.error = e.what();
    }
    if (!written.ok()) return fail(written.error);
    auto report = [fileName, path, fail](const std::string& failure, bool replaced) {
        if (!failure.empty()) {
            // The log gets the writer's detailed line, while the error callback gets the shorter
            // text with the path.
            Log::Error(failure);
            return fail("cannot write " + path.string());
        }
        std::string stamp = replaced ? " " + engine::DateTime::Now().ToString() : "";
        Log::Info("[FileData] Save Done: " + fileName + stamp + "\n" + path.string());
    };
    SaveWriter::Shared().Submit({path, std::move(written.bytes), std::move(report)});
}

void FileData::Delete(const std::string& fileName) {
    if (!CheckName(fileName)) return;
    // A queued write finishing after the removal would bring the file back.
    Flush();
    std::filesystem::path path = PathOf(fileName);
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return;
    if (!std::filesystem::remove(path, ec) || ec) {
        Log::Exception("[FileData] Delete Exception " + fileName + ": " + ec.message());
    }
}

} // namespace game
