/*
 * Compares the watched rectangle with the last recorded one in each LateUpdate and does further
 * work only when it differs. Record then derives orientation, ratio and reduced proportion, and
 * raises onSizeChanged followed by the tablet or phone event. The fields are filled before the
 * events, so listeners read the new values.
 */
#include "framework/screen/ScreenUtils.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/text/TextFormat.h"
#include "framework/screen/ScreenMetrics.h"

namespace Base {

using engine::Vector2;

namespace {
// A squared distance under 1e-10 means the points lie less than 0.00001 apart.
bool Same(Vector2 a, Vector2 b) { return (a - b).sqrMagnitude() < 1e-10f; }
const char* OrientationName(ScreenOrientation o) {
    return o == ScreenOrientation::Landscape ? "Landscape" : "Portrait";
}
} // namespace

void ScreenUtils::Awake() {
    // An assigned reference is kept; the children are searched only when there is none.
    if (!uiRectTransform) uiRectTransform = GetComponentInChildren<engine::RectTransform>(true);
}

void ScreenUtils::RemapReferences(const engine::ObjectRemap& map) {
    map.Remap(uiRectTransform);
    isTable.Remap(map);
    isPhone.Remap(map);
}

// Reading the scale also raises an event on every call, and it relies on screenRatio being set. A
// ratio of 1.333 raises isTable and gives 1.12; 16:9, about 1.778, raises isPhone and gives 1.0.
float ScreenUtils::scaleRatio() {
    const ScreenMetrics::DeviceClass device = ScreenMetrics::ForRatio(screenRatio);
    (device.isTablet ? isTable : isPhone).Invoke();
    return device.scale;
}

float ScreenUtils::DeviceDiagonalSizeInInches() {
    // For example, 1536 x 2048 pixels at 264 dpi give about 9.7 inches, which also logs the tablet
    // line. An unknown dpi of 0 gives 0.
    const float inches =
        ScreenMetrics::DiagonalInches(engine::Screen::width(), engine::Screen::height(), engine::Screen::dpi());
    engine::Log::Info("Getting device inches: " + engine::TextFormat::ToString(inches));
    if (inches > 6.5f) engine::Log::Info("Tablets: " + engine::TextFormat::ToString(inches));
    return inches;
}

int ScreenUtils::Factor(int a, int b) { return ScreenMetrics::Factor(a, b); }

bool ScreenUtils::SameAsRecorded(const engine::Rect& rect) const {
    return Same(rect.size(), seenSize_) && Same(rect.position(), seenPosition_);
}

void ScreenUtils::LateUpdate() {
    const engine::RectTransform* watched = uiRectTransform.get();
    if (!watched) return;
    const engine::Rect rect = watched->rect();
    if (SameAsRecorded(rect)) return;
    uiRect = rect;
    // A rectangle without area is kept in uiRect but not recorded, as Record divides by its sides.
    // The recorded values stay as they were, so later frames compare against the last usable
    // rectangle.
    if (rect.width > 0.0f && rect.height > 0.0f) Record(rect);
}

void ScreenUtils::Record(const engine::Rect& rect) {
    DeviceDiagonalSizeInInches();
    seenSize_ = rect.size();
    seenPosition_ = rect.position();
    uiScreenRect.size = seenSize_;
    uiScreenRect.position = seenPosition_;

    const bool landscape = rect.width > rect.height;
    currentOrientation = landscape ? ScreenOrientation::Landscape : ScreenOrientation::Portrait;
    // Long side over short side, so never below 1. A square counts as portrait with ratio 1.
    screenRatio = landscape ? rect.width / rect.height : rect.height / rect.width;
    const int pixelsWide = engine::Screen::width();
    const int pixelsHigh = engine::Screen::height();
    // A 0 x 0 screen has no proportion; the last one is kept.
    if (const int g = Factor(pixelsWide, pixelsHigh); g > 0) {
        // 1920 x 1080 has the divisor 120 and reduces to 16 x 9.
        const int wide = pixelsWide / g; // exact: g divides both
        const int high = pixelsHigh / g;
        const Vector2 reduced(static_cast<float>(wide), static_cast<float>(high));
        // A portrait 1080 x 1920 screen reduces to 9 x 16 and is swapped to 16 x 9, so both
        // orientations store the same proportion.
        uiScreenRect.ratio = landscape ? reduced : Vector2(reduced.y, reduced.x);
    }
    onSizeChanged.Invoke(rect.size());
    // The scaleRatio call inside this log line is what raises isTable or isPhone after a change;
    // dropping the line would silence both events here.
    engine::Log::Info(std::string("Screen ") + OrientationName(currentOrientation) + " scaleRatio " +
                      engine::TextFormat::ToString(scaleRatio()));
}

} // namespace Base
