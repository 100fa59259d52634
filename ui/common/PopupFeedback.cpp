/*
 * Collects a feedback text and sends it to analytics and a web form. Feedback shows the popup and,
 * from the show callback, empties the field and binds the submit button to the given star. While
 * the player types, OnTextChanged switches that button by text length. SubmitFeedback then logs
 * the event, queues PostFeeback on the main thread and hides the popup. Callbacks that need the
 * popup hold a Ref and check it, because it may be destroyed before they run.
 */
#include "ui/common/PopupFeedback.h"

#include "data/managers/DataManager.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/io/Application.h"
#include "engine/io/MainThread.h"
#include "engine/io/WebRequest.h"
#include "engine/text/TextFormat.h"
#include "framework/notices/Toast.h"
#include "services/analytics/FirebaseManager.h"

#include <nlohmann/json.hpp>

namespace game {

namespace {

/// `pattern` with every "{0}" replaced by `value`.
std::string Fill(std::string pattern, const std::string& value) {
    // The search resumes after the inserted value, so a value that itself contains "{0}" cannot
    // loop forever. With "a{0}b{0}" and "xy", the first match at 1 gives "axyb{0}", the search
    // goes on from 3 and finds the next at 4.
    for (std::size_t at = pattern.find("{0}"); at != std::string::npos; at = pattern.find("{0}", at + value.size())) {
        pattern.replace(at, 3, value);
    }
    return pattern;
}

} // namespace

// Keys repeat the field names, in the order listed. A field added to UserData stays out of the
// post until it gets a line here, so decide for each new one whether it may be sent.
std::string PopupFeedback::ProfileJson(const UserData& profile) {
    // The saved fields, listed one by one so an id of an outside service never leaves the device.
    nlohmann::ordered_json json{
        {"id", profile.id},
        {"name", profile.name},
        {"countryCode", profile.countryCode},
        {"_isNew", profile._isNew},
        {"_isRemovedAds", profile._isRemovedAds},
        {"_isVip", profile._isVip},
        {"_totalSoftCurrency", profile._totalSoftCurrency},
        {"_totalSoftEarn", profile._totalSoftEarn},
        {"_totalSoftSpend", profile._totalSoftSpend},
        {"_totalHardCurrency", profile._totalHardCurrency},
        {"_totalHardEarn", profile._totalHardEarn},
        {"_totalHardSpend", profile._totalHardSpend},
        {"_versionInstall", profile._versionInstall},
        {"_versionCurrent", profile._versionCurrent},
        {"_session", profile._session},
        {"_totalPlay", profile._totalPlay},
        {"_totalTimePlay", profile._totalTimePlay},
        {"_adInterstitial", profile._adInterstitial},
        {"_adRewarded", profile._adRewarded},
        {"_adBanner", profile._adBanner},
        {"_abTesting", profile._abTesting},
        {"user_id", profile.user_id},
        {"totalWin", profile.totalWin},
        {"totalComplete", profile.totalComplete},
        {"_isFirstTime", profile._isFirstTime},
        {"_levelPoint", profile._levelPoint},
        {"_winPoint", profile._winPoint},
        {"_losePoint", profile._losePoint},
        {"_winStreak", profile._winStreak},
        {"_loseStreak", profile._loseStreak},
        {"_nitro", profile._nitro},
        {"addFirstNitro", profile.addFirstNitro},
        {"_shield", profile._shield},
        {"addFirstShield", profile.addFirstShield},
        {"levelData",
         {{"_process", profile.levelData._process},
          {"_level", profile.levelData._level},
          {"levelMax", profile.levelData.levelMax},
          {"processBase", profile.levelData.processBase},
          {"processStep", profile.levelData.processStep},
          {"processScale", profile.levelData.processScale}}},
    };
    // Texts from the save may hold any bytes: invalid UTF-8 is replaced, never thrown.
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void PopupFeedback::Awake() {
    // The popup that woke last is the one ShowFeedback reaches.
    instance_ = engine::Ref<PopupFeedback>(this);
    if (!anim) anim = GetComponent<Base::UIAnim>();
    if (message) message->SetText(messageContent);
    if (contentFeedback) {
        valueChanged_ = contentFeedback->onValueChanged.Subscribe(this, &PopupFeedback::OnTextChanged);
        endEdit_ = contentFeedback->onEndEdit.Subscribe(this, &PopupFeedback::OnEndEdit);
    }
}

// A new Ref field that should follow the remap needs its own line here.
void PopupFeedback::RemapReferences(const engine::ObjectRemap& map) {
    map.Remap(anim);
    map.Remap(message);
    map.Remap(contentFeedback);
    map.Remap(submitFeedbackButton);
}

// Counts code points, not bytes, so an accented letter stored in two bytes still counts once. With
// the limit at 11, a text of 11 leaves the button disabled and one of 12 enables it.
void PopupFeedback::OnTextChanged(const std::string& text) {
    if (submitFeedbackButton) {
        submitFeedbackButton->SetInteractable(engine::TextFormat::CodePointCount(text) > kMaxShortLength);
    }
}

// An empty field stays quiet, so leaving it untouched brings no notice; 1 to 11 code points do.
void PopupFeedback::OnEndEdit(const std::string& text) {
    if (!text.empty() && engine::TextFormat::CodePointCount(text) <= kMaxShortLength) {
        Toast::ShowNotice("Feedback should be more than 12 characters", 3.0f);
    }
}

void PopupFeedback::ShowFeedback(int star) {
    if (PopupFeedback* popup = instance()) popup->Feedback(star);
}

// Without an anim nothing happens at all, since the field and button are prepared only in its show
// callback.
void PopupFeedback::Feedback(int star) {
    if (!anim) return;
    engine::Ref<PopupFeedback> self(this);
    anim->Show([self, star] {
        PopupFeedback* popup = self.get();
        if (!popup) return;
        if (popup->contentFeedback) popup->contentFeedback->SetText("");
        if (engine::Button* submit = popup->submitFeedbackButton.get()) {
            // Enabled after the field is emptied, so that a change event from SetText("") could
            // not leave the button disabled. The player can therefore press submit with no text,
            // which SubmitFeedback treats as closing the popup.
            submit->SetInteractable(true);
            // Removes handlers from an earlier showing. Otherwise one press could submit more than
            // once, with an old star as well as the new one.
            submit->onClick.Clear();
            popup->submitClick_ = submit->onClick.Subscribe([self, star] {
                if (PopupFeedback* live = self.get()) live->SubmitFeedback(star);
            });
        }
    });
}

// Only the empty text is handled apart here: it hides the popup with nothing logged or posted. The
// minimum length is kept by the button's state, so code that calls this directly has to check the
// length itself.
void PopupFeedback::SubmitFeedback(int star) {
    // Blocks a second press while the popup is hiding; the next Feedback call enables the button
    // again.
    if (submitFeedbackButton) submitFeedbackButton->SetInteractable(false);
    const std::string text = contentFeedback ? contentFeedback->text() : std::string{};
    if (text.empty()) {
        Hide();
        return;
    }
    Base::FirebaseManager::LogEvent(
        "ad_init_exception", {{"appBundleID", engine::Application::identifier()},
                              {"platform", std::string(engine::RuntimePlatformName(engine::Application::platform()))},
                              {"content", text},
                              {"star", star}});
    // The id is read now and travels with the queued post, along with copies of the form and text.
    // The profile is read later, when PostFeeback runs, so it shows the state at that moment.
    const std::string userId = DataManager::UserData ? DataManager::UserData->id : std::string{};
    // The post does not belong to the popup: it hides now and may be gone before the answer.
    engine::MainThread::Post([settings = form, text, userId] { PostFeeback(settings, text, userId, "", {}); });
    // The thanks follow the hiding, not the answer, so they appear even if the post fails later.
    // The callback captures nothing and so does not depend on the popup.
    if (anim) anim->Hide([] { Toast::ShowLoading("Thank you for taking out the time!", 3.0f); });
}

void PopupFeedback::Hide() {
    if (anim && anim->status() == Base::UIAnimStatus::IsShow) anim->Hide();
}

// Static and free of popup state, so it can run after the popup is gone. `result` may be called in
// two ways: at once with false when the form id or the feedback field name is missing, or later
// from the web answer.
void PopupFeedback::PostFeeback(const FeedbackForm& settings, const std::string& feedback, const std::string& userId,
                                const std::string& facebookeId, ResultAction result) {
    if (settings.entryFeedbackId.empty() || settings.googleFormID.empty()) {
        if (result) result(false);
        return;
    }
    engine::FormFields fields{{settings.entryFeedbackId, feedback}};
    if (!settings.entryUserId.empty()) fields.emplace_back(settings.entryUserId, userId);
    if (!settings.entryFacebookeId.empty()) fields.emplace_back(settings.entryFacebookeId, facebookeId);
    // Before the user data is loaded the post still goes out, just without the profile.
    if (!settings.entryUserData.empty() && DataManager::UserData) {
        fields.emplace_back(settings.entryUserData, ProfileJson(*DataManager::UserData));
    }
    engine::WebRequest::PostForm(Fill(settings.urlGoogleForm, settings.googleFormID), fields, settings.timeOutSeconds,
                                 [result = std::move(result)](const engine::WebResult& answer) {
                                     if (answer.ok()) {
                                         engine::Log::Info("Form upload complete!");
                                     } else {
                                         engine::Log::Info(answer.error);
                                     }
                                     // SubmitFeedback passes an empty function, and calling an
                                     // empty std::function throws, hence the check.
                                     if (result) result(answer.ok());
                                 });
}

} // namespace game
