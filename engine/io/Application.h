#pragma once
// Process-wide application settings: the persistent data folder, the package
// identifier, the platform kind and the quit flag.
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

enum class RuntimePlatform { Android, IPhonePlayer, OSXPlayer, Other };

/// The platform's name as the game reports it ("Android", "IPhonePlayer", "OSXPlayer", "Other").
const char* RuntimePlatformName(RuntimePlatform platform);

class Application {
public:
    /// Package identifier, also the default name of the data folder and the save file.
    static const std::string& identifier();
    static void SetIdentifier(std::string identifier);
    /// Version string shown by the game ("1.0.0" unless set).
    static const std::string& version();
    static void SetVersion(std::string version);
    /// Build number (for version checks of saved data).
    static int buildNumber();
    static void SetBuildNumber(int build);

    /// The persistent data folder. Default: $XDG_DATA_HOME/<identifier>, or
    /// ~/.local/share/<identifier>. Created on first use.
    static const std::filesystem::path& persistentDataPath();
    static void SetPersistentDataPath(std::filesystem::path path);

    /// The user's desktop folder (capture tools write there). Default:
    /// ~/Desktop, or the temporary folder without a home.
    static const std::filesystem::path& desktopPath();
    static void SetDesktopPath(std::filesystem::path path);

    static RuntimePlatform platform();
    static void SetPlatform(RuntimePlatform platform);
    /// True only on the Android and iPhone players.
    static bool isMobilePlatform() {
        return platform() == RuntimePlatform::Android || platform() == RuntimePlatform::IPhonePlayer;
    }

    /// Opens `url` (http or https only) in the platform's browser or store. This
    /// build records the URL (tests and headless runs read it) and logs it; any
    /// other URL is refused with a log line. False when refused.
    static bool OpenURL(const std::string& url);
    /// The URLs opened so far, in order.
    static const std::vector<std::string>& openedURLs();

    /// True once quitting has begun (set by the engine before quit notifications).
    static bool isQuitting();
    static void SetQuitting(bool quitting);

    /// Asks the frame loop to stop after the current frame.
    static void Quit();
    static bool quitRequested();
    static void ClearQuitRequest();

    /// Restores every setting to its default (tests).
    static void ResetForTests();
};

} // namespace engine
