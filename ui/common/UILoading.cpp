/*
 * Drives the loading screen through static calls that act on the current instance. `Show` stores a
 * request and starts the show animation, whose callback hands the request to `MoveBar`;
 * `SetProcess` goes to `MoveBar` directly. `Show`, `MoveBar` and `Hide` first call `StopBar`, so
 * one bar movement at a time owns the fill amount. With no instance these calls do nothing, and
 * their `onDone` does not run.
 */
#include "ui/common/UILoading.h"

#include "engine/base/ProcessState.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenRunner.h"
#include "engine/widgets/UiTweens.h"
#include "framework/notices/LoadingProgress.h"

namespace game {

namespace {

constexpr const char* kDefaultTip = "Loading... please wait!";
/// Seconds the bar takes to fill from wherever it stands on Hide.
constexpr float kFillOnHideSeconds = 0.5f;

} // namespace

void UILoading::Awake() {
    engine::ProcessState::Register("UILoading", [] { indexSprite = 0; });
    instance_ = engine::Ref<UILoading>(this);
    if (!anim) anim = GetComponent<Base::UIAnim>();
    // Progress reports carry no callback and no status text, so a report also puts a tip in the
    // status line.
    LoadingProgress::SetPresenter([](float progress) { SetProcess({}, progress); }, this);
}

// Passes `this`, the same owner given to `SetPresenter` in `Awake`.
void UILoading::OnDestroy() { LoadingProgress::ClearPresenter(this); }

void UILoading::RemapReferences(const engine::ObjectRemap& map) {
    map.Remap(anim);
    map.Remap(imageFill);
    map.Remap(imageBackground);
    map.Remap(status);
}

std::string UILoading::TipTrick() {
    const UILoading* loading = instance();
    if (!loading || loading->tipTricks.empty()) return kDefaultTip;
    const int pick = engine::Random::Range(0, static_cast<int>(loading->tipTricks.size()));
    return loading->tipTricks[static_cast<std::size_t>(pick)];
}

void UILoading::Show(Callback onDone, float value, const std::string& statusText) {
    UILoading* loading = instance();
    if (!loading) return;
    if (!loading->anim || loading->anim->status() != Base::UIAnimStatus::IsHide) {
        // Already up (a second tap): the running show would drop this
        // request's callback, so the bar moves for it now.
        loading->MoveBar(std::move(onDone), value, statusText);
        return;
    }
    loading->NextBackground();
    loading->StopBar();
    if (loading->imageFill) loading->imageFill->SetFillAmount(0.0f);
    // Stored after `StopBar`, which would otherwise clear it again. The text is settled here, so a
    // tip is picked once for this request.
    loading->pending_ = Request{std::move(onDone), value, statusText.empty() ? TipTrick() : statusText};
    engine::Ref<UILoading> self(loading);
    loading->anim->Show({}, [self] {
        UILoading* live = self.get();
        if (!live || !live->pending_) return;
        // Moved out first because `MoveBar` calls `StopBar`, which resets `pending_` and would
        // destroy the request while it is in use.
        Request request = std::move(*live->pending_);
        live->MoveBar(std::move(request.onDone), request.value, request.status);
    });
}

void UILoading::SetProcess(Callback onDone, float value, const std::string& statusText) {
    if (UILoading* loading = instance()) loading->MoveBar(std::move(onDone), value, statusText);
}

void UILoading::Hide() {
    UILoading* loading = instance();
    if (!loading || !loading->anim || loading->anim->status() == Base::UIAnimStatus::IsHide) return;
    // Also drops a request still waiting for the show animation, so its callback finds `pending_`
    // empty and leaves the bar alone.
    loading->StopBar();
    engine::Image* bar = loading->imageFill.get();
    if (!bar || bar->fillAmount() == 1.0f) {
        loading->anim->Hide();
        return;
    }
    // The tween holds a reference to the animation and checks it at the end, as the screen may be
    // gone by then.
    engine::Ref<Base::UIAnim> anim = loading->anim;
    engine::TweenFillAmount(*bar, 1.0f, kFillOnHideSeconds).SetUnscaled(true).OnComplete([anim] {
        if (Base::UIAnim* live = anim.get()) live->Hide();
    });
}

void UILoading::NextBackground() {
    // An empty list keeps the picture the scene gave the background.
    if (!sprites.empty() && imageBackground) {
        // The modulo wraps the ever-growing index: with 3 pictures, index 4 gives picture 1. It
        // also keeps the index valid when another screen has a shorter list.
        imageBackground->SetSprite(sprites[static_cast<std::size_t>(indexSprite) % sprites.size()]);
    }
    ++indexSprite;
}

void UILoading::StopBar() {
    pending_.reset();
    StopAllCoroutines();
    if (imageFill) engine::Tweens::Kill(imageFill.get());
}

// `value` is both the target and the duration, whatever the starting point: from 0 or from 0.5, a
// move to 0.8 takes 0.8 seconds. Without a fill image there is nothing to wait for, so `onDone`
// runs at once.
void UILoading::MoveBar(Callback onDone, float value, const std::string& statusText) {
    StopBar();
    if (status) status->SetText(statusText.empty() ? TipTrick() : statusText);
    engine::Image* bar = imageFill.get();
    if (!bar) {
        if (onDone) onDone();
        return;
    }
    // One unit of progress a second: 0.5 takes half a second.
    // Real time, like every screen animation: a paused game still loads.
    engine::TweenFillAmount(*bar, value, value).SetUnscaled(true).OnComplete([onDone = std::move(onDone)] {
        if (onDone) onDone();
    });
}

} // namespace game
