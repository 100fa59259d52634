#pragma once
// The HUD's sliding announcement ("LAP 2", "FINAL LAP", "ROUND 2"): the text
// slides in from the right, drifts left and slides out, fading in and out.
// The static operation works through the toast created last. Times in
// seconds, positions in canvas units.
#include "engine/base/Object.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/widgets/Graphic.h"

#include <string>

namespace game {

class UIPerfectToast final : public engine::Component {
    ENGINE_COMPONENT(UIPerfectToast)
public:
    static inline engine::Ref<UIPerfectToast> instance;

    /// Both taken from this object when unset.
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Transform> textTransform;

    /// Shows `message` for `duration` on the last toast created; nothing without one.
    static void Set(const std::string& message, float duration);
    /// An eighth of `duration` sliding in, three quarters drifting, an eighth sliding out.
    void Init(const std::string& message, float duration);

    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const engine::ObjectRemap& map) override;
};

} // namespace game
