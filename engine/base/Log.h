#pragma once
// Logging for the whole process. Messages and tags are written exactly as the
// caller gives them; the sink decides where they go (standard error by default,
// a capture for tests). Secrets, keys and device ids are never passed here.
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Log, Warning, Error, Exception };

std::string_view LogLevelName(LogLevel level);

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view message) { Write(LogLevel::Log, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Exception(std::string_view message) { Write(LogLevel::Exception, message); }
    /// Written at level Log only while the debug gate is open.
    static void Debug(std::string_view message);

    static void Write(LogLevel level, std::string_view message);

    static void SetDebugEnabled(bool enabled);
    static bool DebugEnabled();

    /// Replaces the sink and returns the previous one. An empty sink restores
    /// the default (standard error).
    static Sink SetSink(Sink sink);
};

/// Captures every log line while it lives (thread safe); restores the previous
/// sink when destroyed. Lines are also echoed to the previous sink if `echo`.
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string message;
    };

    explicit LogCapture(bool echo = false);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Line> Lines() const;
    /// Number of lines that contain `text` (at `level`, or any level).
    int Count(std::string_view text) const;
    int Count(LogLevel level, std::string_view text = {}) const;
    bool Contains(std::string_view text) const { return Count(text) > 0; }
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<Line> lines_;
    Log::Sink previous_;
    bool echo_;
};

} // namespace engine
