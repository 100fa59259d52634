#pragma once
// The base component of the game's data manager: the one save-file name and
// the switches for loading on start and saving on pause and on quit. The
// derived manager decides what it saves and when (it calls Awake from its own).
#include "engine/core/Component.h"
#include "framework/save/FileData.h"

#include <memory>
#include <string>

namespace Base {

class DataManagerBase : public engine::Component {
public:
    bool loadOnStart = true;
    bool saveOnPause = true;
    bool saveOnQuit = true;

    /// The save-file name without extension: "game" until a manager is
    /// created, then the application's package identifier.
    static inline std::string SAVEFILE = "game";

    /// Names the save file after the package identifier.
    void Awake() override;

    template <engine::serial::DescribedClass T>
    std::shared_ptr<T> Load(const game::FileData::Check<T>& check = {}) {
        return game::FileData::Load<T>(SAVEFILE, check);
    }

    template <engine::serial::DescribedClass T>
    void Save(const T& saveData, const game::FileData::ErrorCallback& onError = {}) {
        game::FileData::Save(SAVEFILE, saveData, onError);
    }

    /// Deletes every stored preference of the application and the save file.
    void Reset();
};

} // namespace Base
