#pragma once
// File helpers. Writes that replace a file go through a temporary file in the
// same folder, flushed and synced, then renamed over the target, so a failed
// or interrupted write never leaves a partly written file behind.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Files {
public:
    /// Replaces `path` with `bytes` atomically. Returns false (and logs) on failure;
    /// the old file is then untouched.
    static bool WriteAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
    static bool WriteAtomic(const std::filesystem::path& path, std::string_view text);
    /// WriteAtomic without the log line, for threads other than the main one:
    /// gives the failure's line ("[Files] cannot write <temp>: <reason>"), or "".
    static std::string TryWriteAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
    /// The whole file, or nothing when it is missing or unreadable.
    static std::optional<std::vector<std::uint8_t>> ReadBytes(const std::filesystem::path& path);
    static std::optional<std::string> ReadText(const std::filesystem::path& path);
    /// Renames `path` aside as "<name><suffix>" (suffix made unique if taken).
    /// Returns the new path, or nothing on failure.
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path, const std::string& suffix);
    /// True for a plain file name: not empty, no path separator, not "." or "..",
    /// and no ".." component.
    static bool IsPlainFileName(std::string_view name);
};

} // namespace engine
