/*
 * Offers the player a revive against a running clock. Show either runs the refusal action at once
 * or opens the panel, with InitData setting up the buttons and DOReviceCountDown starting in the
 * second animation callback. The countdown calls Tick on each frame that CountDownHeld does not
 * block, and ends in Hide, the same path as the no-thanks button. Revice and Hide both stop the
 * coroutines before hiding, so the clock cannot refuse an offer that has already been answered.
 * reviceCount links successive offers: Revice raises it, Hide clears it and Show compares it with
 * the limit.
 */
#include "ui/results/UIRevice.h"

#include "data/config/GameConfig.h"
#include "data/managers/DataManager.h"
#include "data/stages/StageDatas.h"
#include "engine/core/GameObject.h"
#include "engine/text/TextFormat.h"
#include "engine/time/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "framework/audio/SoundManager.h"
#include "framework/core/GameStateManager.h"
#include "framework/notices/Toast.h"
#include "framework/uianim/UIAnimManager.h"
#include "services/ads/AdsManager.h"

#include <cmath>

namespace game {

namespace {

/// Seconds between the end of the count and the refusal it counts as.
constexpr float kTimeUpDelay = 0.1f;

void SetActive(const engine::Ref<engine::Button>& button, bool active) {
    if (button) button->gameObject()->SetActive(active);
}

// Gives an empty id when there is no stage data or no current level, so the video request can
// still be made.
std::string CurrentLevelId() {
    const auto& stages = DataManager::StageDatas;
    const auto level = stages ? stages->currentLevel() : nullptr;
    return level ? level->id : std::string();
}

} // namespace

// These getters fall back to fixed numbers without a configuration, but ReviceEnabled then returns
// false, so Show makes no offer at all.
int UIReviceBase::reviceCountDownTime() {
    return DataManager::GameConfig ? DataManager::GameConfig->reviceCountDown() : 5;
}
int UIReviceBase::reviceMax() { return DataManager::GameConfig ? DataManager::GameConfig->reviceCountMax() : 5; }
int UIReviceBase::reviceNoThanksCountDown() {
    return DataManager::GameConfig ? DataManager::GameConfig->reviceNoThankCountDown() : 2;
}
int UIReviceBase::reviceFree() { return DataManager::GameConfig ? DataManager::GameConfig->reviceFree : 1; }
bool UIReviceBase::ReviceEnabled() {
    return DataManager::GameConfig && DataManager::GameConfig->reviceType != Base::GameState::None;
}

void UIReviceBase::Wire(const engine::Ref<engine::Button>& button, std::function<void()> onClick) {
    if (button) clicks_.push_back(button->onClick.Subscribe(std::move(onClick)));
}

void UIReviceBase::Start() {
    Wire(buttonReiceFree, [this] { Revice(CurrencyType::Other); });
    Wire(buttonReviceNoThanks, [this] { Hide(); });
    // The click itself changes nothing and the countdown goes on; CountDownHeld pauses it while
    // the ad fills the screen.
    Wire(buttonReiceByAds, [this] {
        engine::Ref<UIReviceBase> self(this);
        Base::Ads::AdsManager::ShowVideoReward(
            [self](Base::Ads::AdEvent event, Base::Ads::AdType) {
                if (event != Base::Ads::AdEvent::ShowSuccess || !self) return;
                // A reward that arrives once the offer is closing changes nothing.
                const auto status = self->anim ? self->anim->status() : Base::UIAnimStatus::IsHide;
                if (status == Base::UIAnimStatus::IsHiding || status == Base::UIAnimStatus::IsHide) return;
                self->Revice(CurrencyType::Ad);
            },
            gameObject()->name(), CurrentLevelId());
    });
}

void UIReviceBase::Show(Action onNoRevice) {
    // Stored before the checks because both the immediate refusal below and a later Hide run it
    // from this field.
    actionNoRevice = std::move(onNoRevice);
    StopAllCoroutines();
    // With a limit of 5, five revives in a row are possible and the next Show runs the refusal
    // action straight away. A missing panel is handled the same way, so the caller is not left
    // waiting.
    if (reviceCount >= reviceMax() || !ReviceEnabled() || !anim) {
        if (actionNoRevice) actionNoRevice();
        return;
    }
    engine::Ref<UIReviceBase> self(this);
    anim->Show(
        [self] {
            if (self) self->InitData();
        },
        [self] {
            if (self) self->StartCoroutine(self->DOReviceCountDown());
        });
}

void UIReviceBase::InitData() {
    if (reviceCountDownNumber) reviceCountDownNumber->SetText("");
    SetActive(buttonReiceFree, false);
    SetActive(buttonReiceByAds, false);
    SetActive(buttonReviceNoThanks, false);
    // One revive button is chosen. The video is used when the configuration grants no free revives
    // or when the free button is not assigned; without a configuration the default of 1 selects
    // the free one.
    const bool byAd = (DataManager::GameConfig && reviceFree() <= 0) || !buttonReiceFree;
    SetActive(byAd ? buttonReiceByAds : buttonReiceFree, true);
}

// The kind of payment has no influence here; the caller must have settled it before calling.
void UIReviceBase::Revice(CurrencyType) {
    ++reviceCount;
    // Without this the countdown would run on during the hide animation and reach Hide, which
    // resets the count and runs the refusal action.
    StopAllCoroutines();
    if (!anim) return;
    anim->Hide([] { Base::GameStateManager::Revice(false); });
}

void UIReviceBase::Hide() {
    // A refusal ends the row of revives, so the limit starts afresh with the next offer.
    reviceCount = 0;
    StopAllCoroutines();
    if (!anim) return;
    engine::Ref<UIReviceBase> self(this);
    anim->Hide([self] {
        if (self && self->actionNoRevice) self->actionNoRevice();
    });
}

bool UIReviceBase::CountDownHeld() {
    for (const Base::UIAnim* popup : Base::UIAnimManager::PopupList()) {
        // A popup counts as open while it animates as well as while it is shown.
        if (popup->isAnimation() || popup->status() != Base::UIAnimStatus::IsHide) return true;
    }
    // The time-scale test is needed because Tick adds unscaled time, which keeps passing while the
    // scale is 0.
    return Toast::IsLoadingShowing() || engine::Time::timeScale() == 0.0f ||
           Base::GameStateManager::CurrentState() == Base::GameState::Pause ||
           Base::Ads::AdsManager::IsFullScreenAdOnScreen();
}

engine::Routine UIReviceBase::DOReviceCountDown() {
    co_await engine::WaitForEndOfFrame{};
    // Each offer starts its clock from zero, however far the previous one got.
    rebornElapsedTime = 0;
    const auto total = static_cast<float>(reviceCountDownTime());
    while (rebornElapsedTime < total) {
        // A held frame skips Tick and adds no time, so the count resumes where it stopped.
        if (!CountDownHeld()) Tick();
        co_await engine::NextFrame{};
    }
    // Waits in real time, so a time scale of 0 cannot keep the refusal from coming.
    co_await engine::WaitForSecondsRealtime{kTimeUpDelay};
    Hide();
}

void UIReviceBase::Tick() {
    const auto total = static_cast<float>(reviceCountDownTime());
    const float elapsedBefore = rebornElapsedTime;
    rebornElapsedTime += engine::Time::unscaledDeltaTime();
    // Uses the time from before this frame, so the circle is drawn full on the first tick.
    if (reviceCountDownCircle) reviceCountDownCircle->SetFillAmount(1.0f - elapsedBefore / total);
    // Shows started seconds: with 5 in total, 3.2 elapsed gives floor(1.8) + 1 = 2. The upper
    // bound matters at exactly 0 elapsed, where the sum would be 6.
    const int left = std::min(static_cast<int>(std::floor(total - rebornElapsedTime)) + 1, reviceCountDownTime());
    if (left <= reviceNoThanksCountDown()) SetActive(buttonReviceNoThanks, true);
    // A negative number needs a frame that overshoots the end by more than one second; a normal
    // finish shows 0.
    countDownString = left < 0 ? "FAILED" : engine::TextFormat::Format(left, "#0");
    // Tick runs each frame, but the sound and the pop below belong to a change of number, about
    // once a second.
    if (countDownString == lastCountDownString) return;
    lastCountDownString = countDownString;
    // Even and odd numbers alternate between two sounds: 4 uses soundTick, 3 uses soundTock.
    // Without a clip, the same parity picks the named sound, sfx_timer_0 or sfx_timer_1.
    const engine::AudioClipPtr& clip = left % 2 == 0 ? soundTick : soundTock;
    if (clip) {
        Base::SoundManager::PlayClip(clip, false, 0, 0, 0, 500, 1);
    } else {
        Base::SoundManager::Play("sfx_timer_" + std::to_string(left % 2));
    }
    if (!reviceCountDownNumber) return;
    reviceCountDownNumber->SetText(countDownString);
    engine::Transform& number = *reviceCountDownNumber->transform();
    // Ends a pop still in progress and restores the scale, so each number grows from normal size.
    engine::Tweens::Kill(&number);
    number.SetLocalScale(engine::Vector3::one());
    engine::Sequence& pop = engine::Tweens::NewSequence();
    pop.Append(engine::TweenScale(number, 1.35f, 0.125f).SetEase(engine::Ease::OutCubic))
        .Append(engine::TweenScale(number, 1.0f, 0.25f).SetEase(engine::Ease::InBack));
    // The target is what lets the Kill above find this sequence on the next change of number.
    pop.SetTarget(&number).SetUnscaled(true);
}

void UIReviceBase::RemapReferences(const engine::ObjectRemap& map) {
    map.Remap(anim);
    map.Remap(buttonReviceNoThanks);
    map.Remap(buttonReiceFree);
    map.Remap(buttonReiceByAds);
    map.Remap(reviceCountDownNumber);
    map.Remap(reviceCountDownCircle);
}

void UIRevice::InitData() {
    // The base InitData does not know this button, so it has to be hidden here on each showing.
    SetActive(buttonReiceByHardCurrency, false);
    UIReviceBase::InitData();
}

void UIRevice::Start() {
    UIReviceBase::Start();
    Wire(buttonReiceByHardCurrency, [this] { Revice(CurrencyType::Hard); });
}

void UIRevice::RemapReferences(const engine::ObjectRemap& map) {
    UIReviceBase::RemapReferences(map);
    map.Remap(buttonReiceByHardCurrency);
}

} // namespace game
