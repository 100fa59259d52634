#pragma once
// Watches the user interface's root rectangle and, whenever its size or
// position changes, records the screen's orientation, aspect ratio and reduced
// pixel proportion, reports the new size and classifies the device as
// tablet-like or phone-like through two scene events.
#include "engine/core/Component.h"
#include "engine/device/Screen.h"
#include "engine/events/ActionList.h"
#include "engine/events/Event.h"
#include "engine/widgets/RectTransform.h"

namespace Base {

enum class ScreenOrientation { Portrait = 0, Landscape = 1 };

/// The last recorded screen rectangle, in UI units, and the screen's pixel
/// proportion reduced by the greatest common divisor; all start at (−1, −1).
struct UIScreenRect {
    engine::Vector2 size{-1.0f, -1.0f};
    engine::Vector2 position{-1.0f, -1.0f};
    engine::Vector2 ratio{-1.0f, -1.0f};
};

class ScreenUtils : public engine::Component {
    ENGINE_COMPONENT(ScreenUtils)

public:
    /// The watched rectangle: its own, else the first among its children.
    engine::Ref<engine::RectTransform> uiRectTransform;
    /// Raised with the new rectangle size.
    engine::Event<engine::Vector2> onSizeChanged;
    engine::ActionList isTable;
    engine::ActionList isPhone;
    engine::Rect uiRect;
    /// Long side over short side of the rectangle.
    float screenRatio = 1.78f;

    static inline ScreenOrientation currentOrientation = ScreenOrientation::Portrait;
    static inline UIScreenRect uiScreenRect;

    /// The UI scale factor for screenRatio; raises isTable or isPhone.
    float scaleRatio();
    /// The screen's diagonal in inches (0 when the DPI is unknown), logged.
    static float DeviceDiagonalSizeInInches();
    /// Greatest common divisor by Euclid's method.
    static int Factor(int a, int b);

    void Awake() override;
    void LateUpdate() override;
    void RemapReferences(const engine::ObjectRemap& map) override;

private:
    bool SameAsRecorded(const engine::Rect& rect) const;
    void Record(const engine::Rect& rect);

    // Compared per instance so every ScreenUtils notices a change.
    engine::Vector2 seenSize_{-1.0f, -1.0f};
    engine::Vector2 seenPosition_{-1.0f, -1.0f};
};

} // namespace Base
