/*
 * Creates UI objects from code, with each builder going through Rect, which makes the named object
 * and gives it a sized rectangle. The others add their widgets on top and return the component the
 * caller needs to wire, while Rect and MenuCanvas return the object itself.
 */
#include "scenes/prefabs/UiParts.h"

#include "engine/device/Screen.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/RectTransform.h"
#include "framework/uianim/UIAnimManager.h"

namespace game::ui_parts {

engine::GameObject* Rect(const std::string& name, engine::Transform* parent, engine::Vector2 size) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    object->AddComponent<engine::RectTransform>()->SetSizeDelta(size);
    return object;
}

engine::Text* Label(const std::string& name, engine::Transform* parent, const std::string& text) {
    auto* label = Rect(name, parent, {300, 60})->AddComponent<engine::Text>();
    label->SetText(text);
    return label;
}

engine::Image* Picture(const std::string& name, engine::Transform* parent, engine::Vector2 size) {
    return Rect(name, parent, size)->AddComponent<engine::Image>();
}

engine::Button* ButtonWithLabel(const std::string& name, engine::Transform* parent, const std::string& text) {
    engine::GameObject* object = Rect(name, parent, {240, 90});
    object->AddComponent<engine::Image>();
    auto* button = object->AddComponent<engine::Button>();
    // The label is a child of the button and takes its name from it: "submitButton" gets a child
    // "submitButtonLabel". Renaming the button therefore renames the label.
    Label(name + "Label", object->transform(), text);
    return button;
}

engine::Toggle* Toggle(const std::string& name, engine::Transform* parent, engine::ToggleGroup* group) {
    engine::GameObject* object = Rect(name, parent, {160, 80});
    object->AddComponent<engine::Image>();
    auto* toggle = object->AddComponent<engine::Toggle>();
    // Without a group the toggle stands alone and switches independently of others.
    if (group) toggle->SetGroup(group);
    return toggle;
}

Base::UIAnim* AnimatedPanel(const std::string& name, engine::Transform* parent, Base::NavigationType navigation) {
    // The size is read once, when the panel is built; nothing here adjusts it if the screen
    // changes later.
    const engine::Vector2 screen{static_cast<float>(engine::Screen::width()),
                                 static_cast<float>(engine::Screen::height())};
    auto* anim = Rect(name, parent, screen)->AddComponent<Base::UIAnim>();
    anim->navigation = navigation;
    return anim;
}

engine::GameObject* MenuCanvas(const std::string& name) {
    const engine::Vector2 screen{static_cast<float>(engine::Screen::width()),
                                 static_cast<float>(engine::Screen::height())};
    // The null parent makes the canvas a root object, so the panels of a menu can be built beneath
    // it.
    engine::GameObject* canvas = Rect(name, nullptr, screen);
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<Base::UIAnimManager>();
    return canvas;
}

} // namespace game::ui_parts
