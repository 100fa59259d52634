/*
 * Keeps one process-wide table of materials by name, filled on demand by Get and emptied by Reset.
 */
#include "engine/render/NamedMaterials.h"

#include "engine/base/ProcessState.h"

#include <map>

namespace engine {

namespace {

std::map<std::string, MaterialPtr>& Table() {
    static std::map<std::string, MaterialPtr> table;
    return table;
}

} // namespace

MaterialPtr NamedMaterials::Get(const std::string& name) {
    if (name.empty()) return nullptr;
    ProcessState::Register("NamedMaterials", [] { Reset(); });
    MaterialPtr& material = Table()[name];
    if (!material) {
        material = std::make_shared<Material>();
        material->name = name;
    }
    return material;
}

// Materials still held elsewhere live on, but the next Get of the same name makes a separate one.
void NamedMaterials::Reset() { Table().clear(); }

} // namespace engine
