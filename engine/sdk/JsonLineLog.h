#pragma once
// Appends one JSON object a line to a file in the data folder. The folder is
// looked up at each write, so a changed data folder takes effect at once.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace engine {

class JsonLineLog {
public:
    explicit JsonLineLog(std::string fileName) : fileName_(std::move(fileName)) {}
    /// Writes `line` and a newline; a failed write logs one error line naming
    /// the file (once per log object) and drops the line.
    void Append(const nlohmann::ordered_json& line);
    std::filesystem::path FilePath() const;

private:
    std::string fileName_;
    bool reportedFailure_ = false;
};

} // namespace engine
