#pragma once
// The main-thread queue: any thread may post work; the frame loop drains it
// once per frame on the main thread, in posting order.
#include <functional>

namespace engine {

class MainThread {
public:
    static void Post(std::function<void()> work);
    /// Runs everything posted so far (work posted while draining waits for the
    /// next drain). Returns the number of items run.
    static int Drain();
    static void Clear();
    /// True on the thread the process started on, where the frame loop runs.
    static bool IsMainThread();
};

} // namespace engine
