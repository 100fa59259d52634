#pragma once
// Re-runs the layout of a text-driven UI block: every layout group and content
// size fitter under its rectangle, children before their parents. Runs when
// enabled and whenever the layout of `contentText` changes.
#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/RectTransform.h"

namespace Base {

class ContentFitterRefresh : public engine::Component {
    ENGINE_COMPONENT(ContentFitterRefresh)

public:
    /// Optional: its layout changes trigger a refresh.
    engine::Ref<engine::Text> contentText;
    engine::Ref<engine::RectTransform> rectTransform;

    void RefreshContentFitters();

    void Awake() override;
    void OnEnable() override { RefreshContentFitters(); }
    void Start() override;
    void RemapReferences(const engine::ObjectRemap& map) override;

private:
    static void RefreshContentFitter(engine::RectTransform* rect);

    engine::Subscription textSubscription_;
};

} // namespace Base
