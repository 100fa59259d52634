/*
 * Creates a uniquely named temporary folder and deletes it with its contents on destruction.
 */
#include "support/TempDir.h"

#include <unistd.h>

#include <atomic>
#include <random>
#include <string>

namespace testing_support {

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() /
            ("racer-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" + std::to_string(rd()));
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    // With an error code, remove_all reports failure without throwing from the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

} // namespace testing_support
