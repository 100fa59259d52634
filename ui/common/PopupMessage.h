#pragma once
// The message popup: a title, a text, a confirm button and an optional cancel
// button; a button hides the popup and runs its action once it is hidden. It
// also presents the framework's messages (MessageNotice) while it lives.
#include "engine/core/Component.h"
#include "engine/events/Subscription.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Selectable.h"
#include "framework/uianim/UIAnim.h"

#include <functional>
#include <string>

namespace game {

class PopupMessage : public engine::Component {
    ENGINE_COMPONENT(PopupMessage)

public:
    using Callback = std::function<void()>;

    engine::Ref<Base::UIAnim> anim;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> message;
    engine::Ref<engine::Button> cancelButton;
    engine::Ref<engine::Text> contentCancelButton;
    engine::Ref<engine::Button> confirmButton;
    engine::Ref<engine::Text> contentConfirmButton;

    static PopupMessage* instance() { return instance_.get(); }

    static void Show(const std::string& titleText, const std::string& messageText, const std::string& confirmLabel,
                     Callback confirmAction = {}, const std::string& cancelLabel = {}, Callback cancelAction = {},
                     Callback onHide = {});

    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const engine::ObjectRemap& map) override;

private:
    engine::Subscription confirmClick_;
    engine::Subscription cancelClick_;
    void Present(const std::string& titleText, const std::string& messageText, const std::string& confirmLabel,
                 Callback confirmAction, const std::string& cancelLabel, Callback cancelAction, Callback onHide);
    /// A click that hides the popup and runs `action` once it is hidden.
    engine::Subscription Bind(engine::Button& button, Callback action);

    static inline engine::Ref<PopupMessage> instance_;
};

} // namespace game
