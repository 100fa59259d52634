/*
 * Reads whole files, replaces them through a synced temporary file, and moves them aside. The
 * writing overloads all end in TryWriteAtomic, which reports failure as text and leaves logging to
 * its caller. Readers return nothing on failure, which differs from the empty result of an empty
 * file.
 */
#include "engine/io/Files.h"

#include "engine/base/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace engine {

std::string Files::TryWriteAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    std::error_code ec;
    // The error is not checked here: if the folder is still missing, the open below fails and
    // gives the reason.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    std::filesystem::path temp = path;
    // The temporary file sits beside the target because a rename replaces atomically only within
    // one file system. Its name is fixed ("a.json" gives "a.json.tmp"), so a leftover is truncated
    // and reused, and a path needs one writer at a time.
    temp += ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return "[Files] cannot write " + temp.string() + ": " + std::strerror(errno);
    const std::uint8_t* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            // The message is built before close and unlink, which may change errno.
            std::string failure = "[Files] cannot write " + temp.string() + ": " + std::strerror(errno);
            ::close(fd);
            ::unlink(temp.c_str());
            return failure;
        }
        // write may take fewer bytes than asked: with 10 left and 4 written, the next pass starts
        // 4 bytes on with 6 left.
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    // The data must be on disk before the rename, or a power loss could leave the target's name on
    // incomplete contents.
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        std::string failure = "[Files] cannot flush " + temp.string() + ": " + std::strerror(errno);
        ::unlink(temp.c_str());
        return failure;
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        std::string failure = "[Files] cannot replace " + path.string() + ": " + std::strerror(errno);
        ::unlink(temp.c_str());
        return failure;
    }
    // Sync the folder so the rename itself survives a power loss.
    std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    // Failing to open or sync the folder is not reported, since the target has already been
    // replaced.
    int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return {};
}

bool Files::WriteAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    std::string failure = TryWriteAtomic(path, bytes);
    if (failure.empty()) return true;
    Log::Error(failure);
    return false;
}

bool Files::WriteAtomic(const std::filesystem::path& path, std::string_view text) {
    return WriteAtomic(path,
                       std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::optional<std::vector<std::uint8_t>> Files::ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

std::optional<std::string> Files::ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    // The input stream is tested, not the output: inserting an empty file's buffer sets the fail
    // bit on `out`, yet the right result is "".
    if (in.bad()) return std::nullopt;
    return out.str();
}

std::optional<std::filesystem::path> Files::MoveAside(const std::filesystem::path& path, const std::string& suffix) {
    std::filesystem::path target = path;
    target += suffix;
    std::error_code ec;
    // Each try starts again from the original path so that suffixes don't pile up: if "a.json.bak"
    // is taken, "a.json.bak-1" comes next, then "a.json.bak-2".
    for (int i = 1; std::filesystem::exists(target, ec) && i < 1000; ++i) {
        target = path;
        target += suffix + "-" + std::to_string(i);
    }
    std::filesystem::rename(path, target, ec);
    if (ec) {
        Log::Error("[Files] cannot move " + path.string() + " aside: " + ec.message());
        return std::nullopt;
    }
    return target;
}

bool Files::IsPlainFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    if (name.find('/') != std::string_view::npos || name.find('\\') != std::string_view::npos) return false;
    // Stricter than a check of components: a name such as "a..b" is refused as well.
    if (name.find("..") != std::string_view::npos) return false;
    if (name.find('\0') != std::string_view::npos) return false;
    return true;
}

} // namespace engine
