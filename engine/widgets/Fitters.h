#pragma once
// Size fitters: a content-size fitter sizes its rectangle to what its layout
// group or text needs; an aspect-ratio fitter keeps a width-to-height ratio.
// Both run late in every frame and on request; LayoutRebuilder runs the
// layout of a subtree at once, children before their parents.
#include "engine/core/Component.h"

namespace engine {

class RectTransform;

class ContentSizeFitter final : public Component {
    ENGINE_COMPONENT(ContentSizeFitter)

public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayout();
    void LateUpdate() override { SetLayout(); }
};

class AspectRatioFitter final : public Component {
    ENGINE_COMPONENT(AspectRatioFitter)

public:
    enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };
    AspectMode aspectMode = AspectMode::None;
    /// Width divided by height.
    float aspectRatio = 1.0f;

    void SetLayout();
    void LateUpdate() override { SetLayout(); }
};

class LayoutRebuilder {
public:
    /// Lays out `root` and every active rectangle under it now.
    static void ForceRebuildLayoutImmediate(RectTransform& root);
};

} // namespace engine
