/*
 * Finds a program on disk and runs it under mono through a shell pipe, collecting its output.
 */
#include "support/ReferenceProgram.h"

#include <cstdio>
#include <filesystem>

namespace testing_support {

std::string ReferenceProgramAt(const std::string& exe) {
    return !exe.empty() && std::filesystem::exists(exe) ? exe : std::string();
}

std::string RunReferenceProgram(const std::string& mono, const std::string& exe, const std::string& args, int& status) {
    const std::string command = (mono.empty() ? std::string("mono") : mono) + " " + exe + " " + args;
    std::string out;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) {
        status = -1;
        return out;
    }
    char buffer[4096];
    // Reads to the end before pclose, which waits for the child; a short last block is still
    // appended.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    status = ::pclose(pipe);
    return out;
}

} // namespace testing_support
