/*
 * Turns repeated looks at a named widget into one press after a steady reaction time, and answers
 * what is on screen through object lookups by name. The aimed name and its seen time are the only
 * state that changes between calls, so one Finger follows one target at a time.
 */
#include "app/Finger.h"

#include "engine/widgets/Selectable.h"
#include "engine/widgets/UiQuery.h"
#include "framework/uianim/UIAnim.h"

namespace racer {

namespace {

// Walks depth first and adds a parent before its descendants. An inactive child hides its whole
// subtree, and a match is still searched for further matches below it.
void CollectPaths(engine::GameObject& object, const std::string& path, std::string_view name,
                  std::vector<std::string>& out) {
    for (const auto& child : object.children()) {
        if (!child->activeSelf()) continue;
        const std::string childPath = path + "/" + child->name();
        if (child->name() == name) out.push_back(childPath);
        CollectPaths(*child, childPath, name, out);
    }
}

} // namespace

bool Finger::PressWhenReady(std::string_view name, float elapsed) {
    if (aimed_ != name) {
        aimed_ = name;
        seen_ = 0;
    }
    if (!Pressable(name)) {
        // Time must be unbroken: one look at an unusable button discards what was gathered.
        seen_ = 0;
        return false;
    }
    seen_ += elapsed;
    // With the default 0.3 s and looks 0.12 s apart, the sum goes 0.12, 0.24, 0.36, so the third
    // look presses.
    if (seen_ < reactionSeconds_) return false;
    // Cleared before the press whatever its result, so a repeat needs the full reaction time
    // again.
    LookAway();
    return engine::UiQuery::Press(name);
}

void Finger::LookAway() {
    aimed_.clear();
    seen_ = 0;
}

bool Finger::Pressable(std::string_view name) {
    engine::GameObject* object = engine::UiQuery::FindObject(name);
    if (!object || !object->activeInHierarchy()) return false;
    auto* widget = object->GetComponent<engine::Selectable>();
    return widget && widget->IsInteractable();
}

bool Finger::PanelShown(std::string_view name) {
    engine::GameObject* object = engine::UiQuery::FindObject(name);
    // A panel still opening or closing does not count as shown, nor does one without the animation
    // component.
    auto* anim = object && object->activeInHierarchy() ? object->GetComponent<Base::UIAnim>() : nullptr;
    return anim && anim->status() == Base::UIAnimStatus::IsShow;
}

std::vector<std::string> Finger::PathsUnder(std::string_view root, std::string_view name) {
    std::vector<std::string> paths;
    engine::GameObject* object = engine::UiQuery::FindObject(root);
    if (object && object->activeInHierarchy()) CollectPaths(*object, object->name(), name, paths);
    return paths;
}

} // namespace racer
