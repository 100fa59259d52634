/*
 * Appends JSON lines to a file that is opened and closed again at each call, under one mutex
 * shared by all log objects.
 */
#include "engine/sdk/JsonLineLog.h"

#include "engine/base/Log.h"
#include "engine/io/Application.h"

#include <fstream>
#include <mutex>

namespace engine {
namespace {
// Several logs may share one file; whole lines never interleave.
std::mutex g_writeMutex;
} // namespace

std::filesystem::path JsonLineLog::FilePath() const { return Application::persistentDataPath() / fileName_; }

void JsonLineLog::Append(const nlohmann::ordered_json& line) {
    // The replace handler swaps invalid UTF-8 for a substitute character instead of throwing, and
    // the -1 indent keeps the object on one line.
    const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    const auto path = FilePath();
    std::lock_guard lock(g_writeMutex);
    std::ofstream out(path, std::ios::app | std::ios::binary);
    out << text;
    // Without the flush, a write error could stay hidden in the buffer until after the check
    // below.
    out.flush();
    if (!out && !reportedFailure_) {
        reportedFailure_ = true;
        Log::Error("[Services] cannot write " + path.string());
    }
}

} // namespace engine
