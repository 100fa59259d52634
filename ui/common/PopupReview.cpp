/*
 * Decides when to ask the player for a rating and carries out the answer. Leaving the `Complete`
 * game state runs `CheckToShow`, which tests the stored flags and the profile, moves the threshold
 * on and calls `Show` with one action per button. `Submit` and `Close` log the answer and pass the
 * matching action to the hide animation. The statics are shared by all instances, while the rating
 * flag and the threshold also live in `PlayerPrefs`.
 */
#include "ui/common/PopupReview.h"

#include "data/managers/DataManager.h"
#include "engine/base/ProcessState.h"
#include "engine/core/GameObject.h"
#include "engine/io/Application.h"
#include "engine/io/PlayerPrefs.h"
#include "framework/core/GameStateManager.h"
#include "services/analytics/FirebaseManager.h"
#include "ui/common/PopupFeedback.h"

namespace game {

namespace {

const engine::ProcessState::Registrar kReset{"game::PopupReview", &PopupReview::ResetStatics};

/// The profile's play count as the rating events report it.
Base::EventParameters TotalPlay() {
    const auto& profile = DataManager::UserData;
    return {{"total_play", profile ? profile->totalPlay() : std::int64_t{0}}};
}

} // namespace

void PopupReview::ResetStatics() {
    instance_.reset();
    isShowed_ = false;
    isRated_ = 0;
    winToShow_ = 3;
}

// The cached value serves as the default, so with nothing stored the answer is what this run last
// knew.
bool PopupReview::IsRated() {
    isRated_ = engine::PlayerPrefs::GetInt("isRated", isRated_);
    return isRated_ > 0;
}

void PopupReview::SetIsRated(bool value) {
    isRated_ = value ? 1 : 0;
    engine::PlayerPrefs::SetInt("isRated", isRated_);
    engine::PlayerPrefs::Save();
}

int PopupReview::WinToShow() {
    winToShow_ = engine::PlayerPrefs::GetInt("winToShow", 3);
    return winToShow_;
}

void PopupReview::SetWinToShow(int value) {
    winToShow_ = value;
    engine::PlayerPrefs::SetInt("winToShow", value);
    engine::PlayerPrefs::Save();
}

void PopupReview::Awake() {
    instance_ = engine::Ref<PopupReview>(this);
    if (!anim) anim = GetComponent<Base::UIAnim>();
    if (androidAppId.empty()) androidAppId = engine::Application::identifier();
    if (message) message->SetText(messageContent);
    stateChanged_ = Base::GameStateManager::OnGameStateChanged.Subscribe(this, &PopupReview::OnGameStateChanged);
}

void PopupReview::Start() {
    if (submitButton) submitClick_ = submitButton->onClick.Subscribe([this] { Submit(); });
    if (closeButton) closeClick_ = closeButton->onClick.Subscribe([this] { Close(); });
}

void PopupReview::RemapReferences(const engine::ObjectRemap& map) {
    map.Remap(anim);
    map.Remap(message);
    map.Remap(submitButton);
    map.Remap(closeButton);
}

void PopupReview::OnGameStateChanged(Base::GameState, Base::GameState last, const std::any&) {
    if (last == Base::GameState::Complete) CheckToShow();
}

void PopupReview::CheckToShow() {
    if (IsRated() || isShowed_ || WinToShow() < 0) return;
    const auto& profile = DataManager::UserData;
    if (!profile) return;
    const int wins = WinToShow();
    // Either measure is enough, as this returns only when both fall short: at a threshold of 3, 3
    // wins or a `totalTimePlay` of 300 opens the popup.
    if (profile->totalWin < wins && profile->totalTimePlay() < static_cast<std::int64_t>(wins) * 100) return;
    // Stored before the popup opens, so an unanswered popup counts as asked too. A threshold of 3
    // becomes 5; at 5 the sum is 7, so -1 is stored and the asking ends.
    SetWinToShow(wins + 2 > 5 ? -1 : wins + 2);
    Show([] { SetWinToShow(-1); }, [] { PopupFeedback::ShowFeedback(0); });
}

void PopupReview::Show(Action onRate, Action onHide) {
    isShowed_ = true;
    actionOnRate = std::move(onRate);
    actionOnClose = std::move(onHide);
    if (anim) anim->Show();
}

// Pressing the button counts as rated, whatever the player then does in the store.
void PopupReview::Submit() {
    engine::Application::OpenURL(storeHost + "/store/apps/details?id=" + androidAppId);
    Base::FirebaseManager::LogEvent("rate_submit", TotalPlay());
    SetIsRated(true);
    if (anim) anim->Hide(actionOnRate);
}

void PopupReview::Close() {
    Base::FirebaseManager::LogEvent("rate_close", TotalPlay());
    if (anim) anim->Hide(actionOnClose);
}

void PopupReview::Hide() {
    // Goes through `Close`, so this also logs `rate_close` and passes on the close action.
    if (anim && anim->status() == Base::UIAnimStatus::IsShow) Close();
}

engine::Routine PopupReview::RequestReview(std::function<void(bool)> onDone) {
    co_await engine::NextFrame{};
    if (onDone) onDone(false);
}

} // namespace game
