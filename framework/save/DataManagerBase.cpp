/*
 * Awake fixes the shared save name, and Reset wipes all preferences together with that one file.
 */
#include "framework/save/DataManagerBase.h"

#include "engine/io/Application.h"
#include "engine/io/PlayerPrefs.h"

namespace Base {

void DataManagerBase::Awake() { SAVEFILE = engine::Application::identifier(); }

void DataManagerBase::Reset() {
    engine::PlayerPrefs::DeleteAll();
    game::FileData::Delete(SAVEFILE);
}

} // namespace Base
