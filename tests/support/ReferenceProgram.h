#pragma once
// The C# reference programs that check our files against the reference
// serializer: found, skipped when mono is missing (a failure in CI), and run.
#include <string>

namespace testing_support {

/// `exe` when it is non-empty and exists, else "".
std::string ReferenceProgramAt(const std::string& exe);
/// Runs `exe` with `args` under `mono` ("mono" when empty) and gives its
/// standard output; the exit status goes to `status` (-1 when it could not start).
std::string RunReferenceProgram(const std::string& mono, const std::string& exe, const std::string& args, int& status);

} // namespace testing_support

/// Gives the reference program at `path` in `exe`, or skips the test (fails
/// it in CI, which installs mono).
#define REQUIRE_REFERENCE_PROGRAM(exe, path)                                                         \
    const std::string exe = ::testing_support::ReferenceProgramAt(path);                             \
    if (exe.empty()) {                                                                               \
        if (std::getenv("CI")) FAIL() << "mono and mcs are required in CI (tools/setup.sh)";         \
        GTEST_SKIP() << "mono not installed: the check against the reference serializer is skipped"; \
    }
