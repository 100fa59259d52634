#pragma once
// One reset for everything the process keeps between runs: each process-wide
// static (clocks, screen, stored preferences, layers, input, scene registry,
// device, services, templates ...) registers how it returns to its start
// state, and ResetAll runs them all. Test fixtures call ResetAll before and
// after each test, so no test sees what another left behind.
#include <functional>
#include <string>
#include <utility>

namespace engine {

class ProcessState {
public:
    /// Registers (or, under a name already taken, replaces) a reset. States
    /// register when they are first used, so a state never touched needs none.
    static void Register(std::string name, std::function<void()> reset);
    /// Runs every registered reset, the latest registered first (later states
    /// may stand on earlier ones). A reset that registers another state does
    /// not run it in the same pass.
    static void ResetAll();
    static bool IsRegistered(const std::string& name);

    /// Registers a reset while the program starts, for a state defined in the
    /// same file: `const ProcessState::Registrar kReset{"engine::Screen", &Screen::Reset};`
    struct Registrar {
        Registrar(std::string name, std::function<void()> reset) { Register(std::move(name), std::move(reset)); }
    };
};

} // namespace engine
