// Fuzzes the preference store's file: whatever the file holds, reading it
// never fails, an unreadable file is set aside with a warning, and what is
// stored afterwards reads back after the store is read again.
#include "engine/io/PlayerPrefs.h"
#include "fuzz/FuzzFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using engine::PlayerPrefs;
    const auto& folder = fuzz::Folder();
    std::filesystem::remove_all(folder / "Resources");
    for (const auto& entry : std::filesystem::directory_iterator(folder)) std::filesystem::remove_all(entry.path());
    fuzz::WriteInput(PlayerPrefs::FilePath(), {data, size});
    PlayerPrefs::Reload();

    engine::LogCapture log;
    (void)PlayerPrefs::GetInt("Sound", 1);
    (void)PlayerPrefs::GetFloat("Volume", 0.5f);
    (void)PlayerPrefs::GetString("Name", "");
    (void)PlayerPrefs::HasKey("Music");
    bool setAside = false;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        setAside |= entry.path().filename().string().find(".corrupt-") != std::string::npos;
    }
    if (setAside) fuzz::RequireLogged(log, engine::LogLevel::Warning);

    PlayerPrefs::SetInt("Sound", 7);
    PlayerPrefs::SetString("Name", "fuzz");
    PlayerPrefs::Reload();
    if (PlayerPrefs::GetInt("Sound") != 7 || PlayerPrefs::GetString("Name") != "fuzz") std::abort();
    return 0;
}
