/*
 * Sends each message to one replaceable sink, or to stderr when none is set, and lets LogCapture
 * stand in as that sink to collect lines. The sink is guarded by a global mutex and the captured
 * lines by one of their own.
 */
#include "engine/base/Log.h"

#include <atomic>
#include <cstdio>

namespace engine {
namespace {

std::mutex g_sinkMutex;
Log::Sink g_sink;
std::atomic<bool> g_debug{false};

void DefaultSink(LogLevel level, std::string_view message) {
    if (level == LogLevel::Log) {
        // The length is passed along because a string_view need not end in a null character.
        std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
    } else {
        auto name = LogLevelName(level);
        std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(name.size()), name.data(),
                     static_cast<int>(message.size()), message.data());
    }
}

} // namespace

std::string_view LogLevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Log: return "log";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    case LogLevel::Exception: return "exception";
    }
    return "log";
}

void Log::Write(LogLevel level, std::string_view message) {
    Sink sink;
    {
        // The sink is copied under the lock and called after it is released, so a sink may itself
        // log or replace the sink without deadlock.
        std::lock_guard lock(g_sinkMutex);
        sink = g_sink;
    }
    if (sink) {
        sink(level, message);
    } else {
        DefaultSink(level, message);
    }
}

void Log::Debug(std::string_view message) {
    // Off at start; when on, these lines carry the plain Log level and so print without a prefix.
    if (g_debug.load()) {
        Write(LogLevel::Log, message);
    }
}

void Log::SetDebugEnabled(bool enabled) { g_debug.store(enabled); }
bool Log::DebugEnabled() { return g_debug.load(); }

Log::Sink Log::SetSink(Sink sink) {
    std::lock_guard lock(g_sinkMutex);
    Sink previous = std::move(g_sink);
    g_sink = std::move(sink);
    return previous;
}

LogCapture::LogCapture(bool echo) : echo_(echo) {
    previous_ = Log::SetSink([this](LogLevel level, std::string_view message) {
        {
            // The lock ends before echoing, so the earlier sink may call Lines or Count on this
            // capture.
            std::lock_guard lock(mutex_);
            lines_.push_back({level, std::string(message)});
        }
        if (echo_) {
            if (previous_) {
                previous_(level, message);
            } else {
                DefaultSink(level, message);
            }
        }
    });
}

// Puts back the sink found at construction, so nested captures must end in reverse order. An empty
// one brings back stderr output.
LogCapture::~LogCapture() { Log::SetSink(std::move(previous_)); }

std::vector<LogCapture::Line> LogCapture::Lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

// Counts lines, not occurrences: a line containing the text twice adds one.
int LogCapture::Count(std::string_view text) const {
    std::lock_guard lock(mutex_);
    int n = 0;
    for (const auto& line : lines_) {
        if (line.message.find(text) != std::string::npos) ++n;
    }
    return n;
}

int LogCapture::Count(LogLevel level, std::string_view text) const {
    std::lock_guard lock(mutex_);
    int n = 0;
    for (const auto& line : lines_) {
        if (line.level == level && line.message.find(text) != std::string::npos) ++n;
    }
    return n;
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

} // namespace engine
