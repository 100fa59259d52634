/*
 * Keeps the process-wide settings in one static record that the accessors read or change. The two
 * folder paths are worked out on first request and then kept, so the identifier and environment
 * count only up to that moment. Quitting uses two separate flags: one records a request, the other
 * that quitting is under way, and neither sets the other.
 */
#include "engine/io/Application.h"

#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"

#include <cstdlib>
#include <system_error>

namespace engine {
namespace {

struct AppState {
    std::string identifier = "com.racer.game";
    std::string version = "1.0.0";
    int buildNumber = 1;
    std::filesystem::path dataPath;
    // True once creation of the folder has been tried for the current dataPath, even if it failed.
    bool dataPathReady = false;
    std::filesystem::path desktopPath;
    RuntimePlatform platform = RuntimePlatform::Android;
    bool quitting = false;
    bool quitRequested = false;
    std::vector<std::string> openedURLs;
};

// A function-local static is built on first call, so the state can be used from other static
// initialisers.
AppState& State() {
    static AppState state;
    return state;
}

// An unset and an empty variable count the same. With XDG_DATA_HOME empty, HOME "/home/a" and
// identifier "x.y", the result is "/home/a/.local/share/x.y".
std::filesystem::path DefaultDataPath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    std::filesystem::path base;
    if (xdg && *xdg) {
        base = xdg;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        base = std::filesystem::path(home) / ".local" / "share";
    } else {
        base = std::filesystem::temp_directory_path();
    }
    return base / State().identifier;
}

std::filesystem::path DefaultDesktopPath() {
    if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home) / "Desktop";
    return std::filesystem::temp_directory_path();
}

} // namespace

const std::filesystem::path& Application::desktopPath() {
    auto& s = State();
    // Empty means not chosen yet, so setting an empty path brings the default back on the next
    // call. The folder is not created here.
    if (s.desktopPath.empty()) s.desktopPath = DefaultDesktopPath();
    return s.desktopPath;
}
void Application::SetDesktopPath(std::filesystem::path path) { State().desktopPath = std::move(path); }

const std::string& Application::identifier() { return State().identifier; }
void Application::SetIdentifier(std::string identifier) { State().identifier = std::move(identifier); }
const std::string& Application::version() { return State().version; }
void Application::SetVersion(std::string version) { State().version = std::move(version); }
int Application::buildNumber() { return State().buildNumber; }
void Application::SetBuildNumber(int build) { State().buildNumber = build; }

const std::filesystem::path& Application::persistentDataPath() {
    auto& s = State();
    if (!s.dataPathReady) {
        // Filled in only when no path was set. An identifier changed after this point does not
        // move the folder.
        if (s.dataPath.empty()) s.dataPath = DefaultDataPath();
        std::error_code ec;
        std::filesystem::create_directories(s.dataPath, ec);
        // A failure is only logged and the path is still returned, so callers must handle their
        // own file errors. It is not tried again until the path is set anew or the state is reset.
        if (ec) Log::Error("[Application] cannot create data folder " + s.dataPath.string() + ": " + ec.message());
        s.dataPathReady = true;
    }
    return s.dataPath;
}

void Application::SetPersistentDataPath(std::filesystem::path path) {
    State().dataPath = std::move(path);
    // Makes the next persistentDataPath() call create the new folder; an empty path selects the
    // default again.
    State().dataPathReady = false;
}

RuntimePlatform Application::platform() { return State().platform; }
void Application::SetPlatform(RuntimePlatform platform) { State().platform = platform; }
bool Application::isQuitting() { return State().quitting; }
void Application::SetQuitting(bool quitting) { State().quitting = quitting; }
void Application::Quit() { State().quitRequested = true; }
bool Application::quitRequested() { return State().quitRequested; }
void Application::ClearQuitRequest() { State().quitRequested = false; }

const char* RuntimePlatformName(RuntimePlatform platform) {
    switch (platform) {
    case RuntimePlatform::Android: return "Android";
    case RuntimePlatform::IPhonePlayer: return "IPhonePlayer";
    case RuntimePlatform::OSXPlayer: return "OSXPlayer";
    case RuntimePlatform::Other: return "Other";
    }
    return "Other";
}

namespace {

/// True when `url` starts with "http://" or "https://" in any case.
bool IsWebURL(const std::string& url) {
    std::string scheme = url.substr(0, 8);
    for (char& c : scheme) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return scheme.rfind("http://", 0) == 0 || scheme.rfind("https://", 0) == 0;
}

} // namespace

bool Application::OpenURL(const std::string& url) {
    if (!IsWebURL(url)) {
        Log::Warning("[Application] OpenURL refused: only http and https addresses open");
        return false;
    }
    State().openedURLs.push_back(url);
    Log::Info("[Application] OpenURL " + url);
    return true;
}

const std::vector<std::string>& Application::openedURLs() { return State().openedURLs; }

void Application::ResetForTests() {
    // The data path outlives the reset, including one that came from the default. Its ready flag
    // does not, so the next request creates the folder again if it has gone.
    auto path = State().dataPath;
    State() = AppState{};
    State().dataPath = path;
}

namespace {
const ProcessState::Registrar kApplicationReset{"engine::Application", &Application::ResetForTests};
} // namespace

} // namespace engine
