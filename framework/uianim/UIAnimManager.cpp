/*
 * Holds the state that UIAnim elements share: the lists of screens and popups, and the root
 * rectangle from which off-screen positions are computed. Elements register when shown and
 * unregister when destroyed, while ShowBlocked reads the lists. The newest manager to wake
 * supplies the root.
 */
#include "framework/uianim/UIAnimManager.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "framework/uianim/UIAnim.h"

#include <algorithm>

namespace Base {

using engine::Vector2;

// Purges destroyed elements from the registry itself, then returns a separate vector, so callers
// can loop while elements register or leave. The raw pointers are for immediate use, since they do
// not track destruction.
std::vector<UIAnim*> UIAnimManager::Live(std::vector<engine::Ref<UIAnim>>& registry) {
    std::erase_if(registry, [](const engine::Ref<UIAnim>& e) { return !e; });
    std::vector<UIAnim*> live;
    live.reserve(registry.size());
    for (const auto& e : registry) live.push_back(e.get());
    return live;
}

std::vector<UIAnim*> UIAnimManager::ScreenList() { return Live(screens_); }
std::vector<UIAnim*> UIAnimManager::PopupList() { return Live(popups_); }

void UIAnimManager::Register(UIAnim* element) {
    if (!element || element->navigation == NavigationType::None) return;
    auto& registry = element->navigation == NavigationType::Popup ? popups_ : screens_;
    if (std::find(registry.begin(), registry.end(), element) == registry.end()) registry.emplace_back(element);
}

void UIAnimManager::Unregister(const UIAnim* element) {
    // Both lists are searched because navigation is a public field and may have changed since the
    // element was registered.
    for (auto* registry : {&screens_, &popups_}) {
        std::erase_if(*registry, [element](const engine::Ref<UIAnim>& e) { return !e || e.get() == element; });
    }
}

// Fills only missing roots from the live manager. Roots that are already set count even without a
// manager.
bool UIAnimManager::ResolveRoot() {
    UIAnimManager* manager = instance_.get();
    if (manager && !RootTransform) RootTransform = manager->transform();
    if (manager && !RootRectTransform) RootRectTransform = manager->GetComponent<engine::RectTransform>();
    return RootTransform && RootRectTransform;
}

// Half the root plus the pivot's share of the element gives the distance from the centre. For a
// 1080 by 1920 root and a 400 by 200 element with pivot (0.5, 0.5), w is 540 + 200 = 740 and h is
// 960 + 100 = 1060, so BottomScreenEdge gives (0, -1060) with the default startAnchoredPosition2D.
Vector2 UIAnimManager::GetPosBy(const engine::RectTransform* rect, MovePosition position) {
    const bool hasRoot = ResolveRoot();
    // This case needs no element rectangle, so it is answered before the null check.
    if (position == MovePosition::ParentPosition) {
        return hasRoot ? RootRectTransform->anchoredPosition() : Vector2::zero();
    }
    if (!rect || !hasRoot) {
        const std::string element = rect ? rect->name() : std::string();
        engine::Log::Error("[UIAnimaion] GetPosition: " + element + " " +
                           (rect ? "no root rectangle" : "no rectangle") + "\n");
        return Vector2::zero();
    }
    const Vector2 root = RootRectTransform->rect().size();
    const Vector2 size = rect->rect().size();
    const Vector2 pivot = rect->pivot();
    const float w = root.x * 0.5f + size.x * pivot.x;
    const float h = root.y * 0.5f + size.y * pivot.y;
    const Vector2 s = startAnchoredPosition2D;
    switch (position) {
    case MovePosition::TopScreenEdge: return {s.x, h};
    case MovePosition::RightScreenEdge: return {w, s.y};
    case MovePosition::BottomScreenEdge: return {s.x, -h};
    case MovePosition::LeftScreenEdge: return {-w, s.y};
    case MovePosition::ParentPosition: break;
    }
    // Reached only by a value outside the enumeration, such as one cast from a number.
    engine::Log::Warning("[UIAnimaion] This should not happen! DoMoveIn in UIAnimator went to the default setting!");
    return Vector2::zero();
}

engine::RoutineHandle UIAnimManager::StartRoutine(engine::Routine routine) {
    UIAnimManager* manager = instance_.get();
    return manager ? manager->StartCoroutine(std::move(routine)) : engine::RoutineHandle{};
}

void UIAnimManager::Awake() {
    if (UIAnimManager* previous = instance_.get(); previous && previous != this) {
        engine::Destroy(previous->gameObject());
        // The roots are cleared because the lines below fill only empty ones and would otherwise
        // keep those of the replaced manager.
        RootTransform.reset();
        RootRectTransform.reset();
    }
    instance_ = this;
    if (!RootTransform) RootTransform = transform();
    if (!RootRectTransform) RootRectTransform = GetComponent<engine::RectTransform>();
    SafeAreaTransform = RootTransform ? RootTransform.get() : nullptr;
    if (!SafeAreaTransform) {
        if (engine::GameObject* safeArea = engine::GameObject::Find("SafeArea"))
            SafeAreaTransform = safeArea->transform();
    }
}

} // namespace Base
