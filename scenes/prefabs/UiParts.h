#pragma once
// Small builders of UI objects for the scene and prefab builders: an object
// with its rectangle, a label, a picture, a button with its label, a toggle.
// Sizes in canvas units. Call them inside an engine::ActivationScope so the
// caller can wire fields before the components wake.
#include "engine/core/GameObject.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Toggle.h"
#include "framework/uianim/UIAnim.h"

#include <string>

namespace game::ui_parts {

engine::GameObject* Rect(const std::string& name, engine::Transform* parent, engine::Vector2 size = {100, 100});
engine::Text* Label(const std::string& name, engine::Transform* parent, const std::string& text = {});
engine::Image* Picture(const std::string& name, engine::Transform* parent, engine::Vector2 size = {100, 100});
/// A button with a picture; its label child is named `name` + "Label".
engine::Button* ButtonWithLabel(const std::string& name, engine::Transform* parent, const std::string& text = {});
engine::Toggle* Toggle(const std::string& name, engine::Transform* parent, engine::ToggleGroup* group = nullptr);
/// A full-screen panel shown and hidden by its animation (hidden at start).
Base::UIAnim* AnimatedPanel(const std::string& name, engine::Transform* parent,
                            Base::NavigationType navigation = Base::NavigationType::Popup);
/// The root canvas of a menu, with the UI animation manager on it.
engine::GameObject* MenuCanvas(const std::string& name = "Canvas");

} // namespace game::ui_parts
