#pragma once
// The vocabulary of UI show and hide animations.
#include <string_view>

namespace Base {

enum class AnimType { None = 0, SlideIn = 1, SlideOut = 2, FadeIn = 3, FadeOut = 4 };

enum class UIAnimStatus {
    IsHide = 0,    // hidden (element inactive)
    IsShowing = 1, // show tween running
    IsHiding = 2,  // hide tween running
    IsShow = 3,    // shown
};

enum class MovePosition {
    ParentPosition = 0,
    TopScreenEdge = 1,
    RightScreenEdge = 2,
    BottomScreenEdge = 3,
    LeftScreenEdge = 4,
};

enum class NavigationType {
    None = 0,   // not registered, never blocked
    Screen = 1, // registered in the screen list
    Popup = 2,  // registered in the popup list
};

/// "IsHide", "IsShowing", "IsHiding" or "IsShow".
std::string_view UIAnimStatusName(UIAnimStatus status);

} // namespace Base
