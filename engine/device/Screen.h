#pragma once
// The device screen as the game sees it: size in pixels, dots per inch,
// orientation and the safe area (the part not covered by notches). Headless,
// the values are settings: a portrait 1080 x 1920 phone at 440 dpi unless a
// test or the runner changes them.
#include "engine/base/Math.h"

namespace engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

/// A rectangle: position of its lower-left corner and its size.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vector2 position() const { return {x, y}; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    friend bool operator==(const Rect& a, const Rect& b) {
        return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
    }
};

class Screen {
public:
    /// Pixels.
    static int width();
    static int height();
    static void SetResolution(int width, int height);
    static float dpi();
    static void SetDpi(float dpi);
    static ScreenOrientation orientation();
    static void SetOrientation(ScreenOrientation orientation);
    /// Pixels; the whole screen unless set.
    static Rect safeArea();
    static void SetSafeArea(Rect area);
    /// Back to the defaults (tests).
    static void Reset();
};

} // namespace engine
