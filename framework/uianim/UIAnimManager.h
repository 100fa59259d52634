#pragma once
// The root of the user interface: the reference rectangle for screen-edge
// positions, and the registries of screens and popups that have been shown
// (in order of first show; an element leaves its registry when destroyed).
#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "engine/widgets/RectTransform.h"
#include "framework/uianim/UIAnimTypes.h"

#include <vector>

namespace Base {

class UIAnim;

class UIAnimManager : public engine::Component {
    ENGINE_COMPONENT(UIAnimManager)

public:
    static inline engine::Ref<engine::Transform> RootTransform;
    static inline engine::Ref<engine::RectTransform> RootRectTransform;
    static inline engine::Ref<engine::Transform> SafeAreaTransform;
    /// The cross-axis coordinate of edge positions.
    static inline engine::Vector2 startAnchoredPosition2D{0.0f, 0.0f};

    static UIAnimManager* instance() { return instance_.get(); }
    /// Live screens and popups, in order of first show.
    static std::vector<UIAnim*> ScreenList();
    static std::vector<UIAnim*> PopupList();
    /// Adds a screen or popup to its registry once.
    static void Register(UIAnim* element);
    static void Unregister(const UIAnim* element);

    /// The anchored position of `rect` just outside a screen edge, or the root's
    /// anchored position for ParentPosition.
    static engine::Vector2 GetPosBy(const engine::RectTransform* rect, MovePosition position);
    /// Runs `routine` on the live manager and returns its handle; nothing (an
    /// empty handle) without one.
    static engine::RoutineHandle StartRoutine(engine::Routine routine);

    void Awake() override;

private:
    static std::vector<UIAnim*> Live(std::vector<engine::Ref<UIAnim>>& registry);
    static bool ResolveRoot();

    static inline engine::Ref<UIAnimManager> instance_;
    static inline std::vector<engine::Ref<UIAnim>> screens_;
    static inline std::vector<engine::Ref<UIAnim>> popups_;
};

} // namespace Base
