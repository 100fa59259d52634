#pragma once
// Where UI elements are on the screen and in which order canvases are drawn,
// shared by drawing and by pointer hit tests. Screen pixels, origin at the
// lower left (UI world positions are screen pixels).
#include "engine/device/Screen.h"

#include <array>
#include <vector>

namespace engine {

class Canvas;
class GameObject;
class RectTransform;

class UiGeometry {
public:
    /// The rectangle's corners: lower left, lower right, upper right, upper left.
    static std::array<Vector2, 4> ScreenCorners(const RectTransform& rect);
    /// The smallest screen box around the rectangle.
    static Rect ScreenBounds(const RectTransform& rect);
    /// Whether `screenPoint` lies inside the rectangle (turned and scaled as it is).
    static bool Contains(const RectTransform& rect, Vector2 screenPoint);
    /// Enabled screen canvases (not WorldSpace) with no canvas above them, by sorting order and then
    /// in scene order: the first is drawn first, the last lies on top.
    static std::vector<Canvas*> CanvasesInDrawOrder();
    /// True when `object` clips what lies below it to its rectangle (the
    /// viewport of a scroll view).
    static bool ClipsChildren(const GameObject& object);
};

} // namespace engine
