#pragma once
// The outcome of an asynchronous operation of an outside service, as the
// service hands it back on the main thread.
#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class TaskStatus { Running, Completed, Faulted, Canceled };

/// One error of a faulted operation. `code` is the service's own error code
/// name; it is empty for errors that did not come from the service.
struct TaskError {
    std::string code;
    std::string message;
};

struct TaskResult {
    TaskStatus status = TaskStatus::Completed;
    std::vector<TaskError> errors;

    static TaskResult Done() { return {}; }
    static TaskResult Running() { return {TaskStatus::Running, {}}; }
    static TaskResult Canceled() { return {TaskStatus::Canceled, {}}; }
    static TaskResult Faulted(std::vector<TaskError> errors) { return {TaskStatus::Faulted, std::move(errors)}; }
};

using TaskCallback = std::function<void(const TaskResult&)>;

/// Hands `result` to `done` on the main thread (at the next drain).
void PostTaskResult(TaskCallback done, TaskResult result);

} // namespace engine
