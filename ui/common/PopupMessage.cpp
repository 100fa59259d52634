/*
 * Fills one shared popup with a message and shows it, whether the call comes through Show or from
 * MessageNotice through the presenter set in Awake. Present rewrites the texts and rebinds the
 * buttons for each message, so nothing from the last message's clicks carries over. Bind makes a
 * click hide the popup first and hands the action to that hide.
 */
#include "ui/common/PopupMessage.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "framework/notices/MessageNotice.h"

namespace game {

void PopupMessage::Awake() {
    instance_ = engine::Ref<PopupMessage>(this);
    if (!anim) anim = GetComponent<Base::UIAnim>();
    // Requests carry labels but no actions, so both buttons only close the popup. `this` marks the
    // owner, and OnDestroy passes the same pointer to clear the presenter.
    MessageNotice::SetPresenter(
        [](const MessageRequest& request) {
            Show(request.title, request.message, request.confirmLabel, {}, request.cancelLabel);
        },
        this);
}

void PopupMessage::OnDestroy() { MessageNotice::ClearPresenter(this); }

void PopupMessage::RemapReferences(const engine::ObjectRemap& map) {
    map.Remap(anim);
    map.Remap(title);
    map.Remap(message);
    map.Remap(cancelButton);
    map.Remap(contentCancelButton);
    map.Remap(confirmButton);
    map.Remap(contentConfirmButton);
}

void PopupMessage::Show(const std::string& titleText, const std::string& messageText, const std::string& confirmLabel,
                        Callback confirmAction, const std::string& cancelLabel, Callback cancelAction,
                        Callback onHide) {
    PopupMessage* popup = instance();
    // With no popup alive the message is dropped and none of its callbacks run.
    if (!popup) {
        engine::Log::Error("PopupMessage NULL");
        return;
    }
    popup->Present(titleText, messageText, confirmLabel, std::move(confirmAction), cancelLabel, std::move(cancelAction),
                   std::move(onHide));
}

void PopupMessage::Present(const std::string& titleText, const std::string& messageText,
                           const std::string& confirmLabel, Callback confirmAction, const std::string& cancelLabel,
                           Callback cancelAction, Callback onHide) {
    if (title) title->SetText(titleText);
    if (message) message->SetText(messageText);
    if (confirmButton) confirmClick_ = Bind(*confirmButton, std::move(confirmAction));
    if (contentConfirmButton) contentConfirmButton->SetText(confirmLabel);
    if (cancelButton) {
        // Must be worked out before cancelAction is moved away on the next line. A label of "No"
        // without an action still offers the button, which then just closes; no label and no
        // action hides it.
        const bool offered = cancelAction || !cancelLabel.empty();
        cancelClick_ = Bind(*cancelButton, std::move(cancelAction));
        cancelButton->gameObject()->SetActive(offered);
        if (offered && contentCancelButton) contentCancelButton->SetText(cancelLabel);
    }
    if (anim) anim->Show({}, {}, std::move(onHide));
}

engine::Subscription PopupMessage::Bind(engine::Button& button, Callback action) {
    // Without this, a press could also run the action of an earlier message.
    button.onClick.Clear();
    // The click holds a Ref to the anim instead of `this`, so it does nothing once the anim is
    // gone, and the action is then skipped too.
    engine::Ref<Base::UIAnim> popupAnim = anim;
    return button.onClick.Subscribe([popupAnim, action = std::move(action)] {
        if (Base::UIAnim* live = popupAnim.get()) live->Hide(action);
    });
}

} // namespace game
