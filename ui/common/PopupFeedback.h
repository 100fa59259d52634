#pragma once
// The feedback popup: a free-text message of at least 12 characters, logged
// to analytics and posted to a hosted web form with the player's id and
// profile. The post runs on its own once queued, so the popup can hide at
// once; a failed post is only logged.
#include "engine/core/Component.h"
#include "engine/events/Subscription.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Selectable.h"
#include "framework/uianim/UIAnim.h"

#include <functional>
#include <string>

namespace game {

class UserData;

/// Where and how feedback is posted. Field names left empty are not sent.
struct FeedbackForm {
    /// The form's id; empty posts nothing.
    std::string googleFormID;
    /// The response endpoint; "{0}" is replaced by the form id.
    std::string urlGoogleForm = "https://docs.google.com/forms/d/e/{0}/formResponse";
    std::string entryFeedbackId = "entry.123456789";
    std::string entryUserId = "entry.123456789";
    std::string entryFacebookeId = "entry.123456789";
    std::string entryUserData = "entry.123456789";
    /// Seconds the post may take.
    float timeOutSeconds = 30.0f;
};

class PopupFeedback : public engine::Component {
    ENGINE_COMPONENT(PopupFeedback)

public:
    using ResultAction = std::function<void(bool)>;

    /// Texts of this many characters (code points) or fewer cannot be sent.
    static constexpr std::size_t kMaxShortLength = 11;

    engine::Ref<Base::UIAnim> anim;
    engine::Ref<engine::Text> message;
    std::string messageContent = "Can we make it better? Tell us about your experience or suggest?";
    engine::Ref<engine::InputField> contentFeedback;
    engine::Ref<engine::Button> submitFeedbackButton;
    FeedbackForm form;

    static PopupFeedback* instance() { return instance_.get(); }

    /// Feedback(star) on the instance, when there is one.
    static void ShowFeedback(int star);
    void Feedback(int star);
    void SubmitFeedback(int star);
    /// Hides the popup when it is fully shown.
    void Hide();
    /// Posts `feedback` with the ids and the player's profile to `settings`'
    /// form; `result`, when given, hears whether the post succeeded.
    static void PostFeeback(const FeedbackForm& settings, const std::string& feedback, const std::string& userId,
                            const std::string& facebookeId, ResultAction result);
    /// The profile as the form receives it: its saved fields by name, without
    /// the advertising and attribution ids.
    static std::string ProfileJson(const UserData& profile);

    void Awake() override;
    void RemapReferences(const engine::ObjectRemap& map) override;

private:
    void OnTextChanged(const std::string& text);
    void OnEndEdit(const std::string& text);

    engine::Subscription valueChanged_;
    engine::Subscription endEdit_;
    engine::Subscription submitClick_;

    static inline engine::Ref<PopupFeedback> instance_;
};

} // namespace game
